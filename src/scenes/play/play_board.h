// The 3D side of play, and the pieces of it that the editor and the tutorials use too.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {
class CubeInstanceManager;
class GameplayPFXManager;
class PlayerController;
}  // namespace puzzle

namespace scenes {

// The node "Player", with a model and effects for the first `worlds` worlds. `parent` must be
// inactive, and stand on cell (0, 0).
puzzle::PlayerController& BuildHero(engine::Node& parent, puzzle::CubeInstanceManager& cubes,
                                    int worlds);

// The main camera, looking at the board.
engine::Node& BuildBoardCamera(engine::Node& parent, std::string name);

// The effects of every world, beside `camera`, and their manager on it.
puzzle::GameplayPFXManager& BuildBoardEffects(engine::Node& camera);

// The camera with the board's components, and the hero: all that it takes to play a level, with no
// screen and no sky. Returns the camera's node.
engine::Node& BuildPlayBoard(engine::Node& half);

}  // namespace scenes
