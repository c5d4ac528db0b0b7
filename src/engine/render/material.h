#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace render {

enum class Blend { kOpaque, kAlpha, kAdditive };

// How a surface looks. It is a value: each renderer has its own, so changing one changes no other.
struct Material {
  engine::Color tint = engine::kWhite;      // Multiplies the vertex colours and the texture.
  engine::Color emissive = engine::kBlack;  // Is added to them.
  bool lit = true;
  float gloss = 0.15f;  // The strength of the highlight, when lit.
  Blend blend = Blend::kOpaque;
  bool two_sided = false;
  bool on_top = false;   // Is hidden by nothing that its camera draws.
  bool beneath = false;  // Is hidden by every solid that its camera draws, however far.

  TexturePtr texture;
  engine::Vec2 texture_offset{0};
  engine::Vec2 texture_scale{1};
  bool texture_repeats = false;

  bool operator==(const Material&) const = default;
};

// Its colours as they are, whatever the light.
inline Material Unlit(engine::Color tint = engine::kWhite, Blend blend = Blend::kOpaque) {
  return {.tint = tint, .lit = false, .blend = blend};
}

// A picture with its clear parts, seen from both sides.
inline Material Decal(TexturePtr texture) {
  return {.lit = false, .blend = Blend::kAlpha, .two_sided = true, .texture = std::move(texture)};
}

}  // namespace render
