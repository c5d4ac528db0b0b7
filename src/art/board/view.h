// How the 7 by 7 board is looked at: tilted, with +x up the screen and -z to the right.
#pragma once

#include <vector>

#include "engine/scene/camera.h"

namespace art {

engine::Quat BoardViewRotation();

// Places an orthographic camera, and sets its half-height, so that the board lies clear of the bars
// along the top and the bottom of the screen. Give it a Sky for its backdrop and its light.
void FrameBoard(engine::Camera& camera);
// The same, drawn nearer to a board that leaves much of the 7 by 7 empty, within limits.
void FrameBoard(engine::Camera& camera, const std::vector<engine::Handle<engine::Node>>& cubes);
// How many times nearer than the whole board the camera draws the board. Things that the player
// taps are shrunk by as much, so that they keep their size on the screen.
float BoardZoom(const engine::Camera& camera);
// Places a camera so that these cubes fill its picture, however few they are.
void FrameThumbnail(engine::Camera& camera, const std::vector<engine::Handle<engine::Node>>& cubes);

}  // namespace art
