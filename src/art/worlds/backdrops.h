// What each world's sky shows: flat, unlit cut-outs in a picture that runs from -1 to 1 upwards and
// from -kBackdropEdge to kBackdropEdge across.
#pragma once

#include "art/kit/model.h"

namespace art {

inline constexpr float kBackdropEdge = 1.8f;

struct Cutout {
  Model (*make)(int) = nullptr;
  int variant = 0;
  engine::Vec2 position{0};
  float scale = 1;
  float nearness = 0;  // From 0, the sky itself, to 1.
  float speed = 0;     // To the right, each second.
  // A band repeats every 2 * kBackdropEdge, and is modelled twice that wide.
  bool is_band = false;
  render::Blend blend = render::Blend::kOpaque;
  // A glow, whose colours fade over many pixels.
  bool soft = false;
};

// From the back to the front; the first fills the picture.
std::vector<Cutout> BackdropOf(int world);

}  // namespace art
