// Pimo, the hero: a sprout, a robot or a yeti, depending on the world.
#pragma once

#include "engine/scene/node.h"

namespace art {

// Pimo's feet are this far below the model's node, which is where a cube's top is in play.
inline constexpr float kPimoFeetDepth = 0.5f;

// A new last child that faces +z. Its Animator has the clips "run", "turn_Right+Left",
// "teleport_in", "teliport_out", "slide_front", "slide_back", "slide_left" and "slide_right", and
// for the maps the loops "idle", "wave", "cheer" and "sad"; none plays by itself. Its child
// "Shadow" is a blob at its feet.
engine::Node& AddPimo(engine::Node& parent, int world);

// For a hero on the board: the model steps up onto raised marks, and its shadow stays on whatever
// collider lies below it.
void StandOnCubes(engine::Node& pimo);

// The bubble around a shielded Pimo, as a new inactive last child of the node that holds the model.
engine::Node& AddShieldBubble(engine::Node& parent);

}  // namespace art
