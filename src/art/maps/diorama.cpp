#include "art/maps/diorama.h"

#include <map>

#include "engine/motion/animator.h"

namespace art {
namespace {

using engine::Vec3;

struct Baked {
  render::MeshPtr solid;
  render::MeshPtr shadows;
  std::vector<Diorama::Wheel> wheels;
};

const Baked& BakedOf(Diorama (*make)(int), int variant) {
  static std::map<Diorama (*)(int), std::map<int, Baked>> made;
  Baked& baked = made[make][variant];
  if (!baked.solid) {
    const Diorama diorama = make(variant);
    baked = {diorama.solid.ToMesh(), diorama.shadows.ToMesh(), diorama.wheels};
  }
  return baked;
}

void AddWheel(engine::Node& parent, const Diorama::Wheel& wheel) {
  engine::Node& part = AddPart(parent, "Wheel", MeshOf(wheel.make));
  auto& animator =
      part.SetLocalPosition(wheel.position).SetScale(wheel.scale).Add<motion::Animator>();
  animator.AddClip("turn", 9s, motion::Wrap::kLoop).Move(part, [](float t) {
    return motion::Pose{.turn = {0, 0, -360 * t}};
  });
  animator.default_clip = "turn";
}

}  // namespace

Model Surface(int columns, int rows, const std::function<Vec3(float, float)>& place) {
  render::Geometry grid;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const std::uint32_t here = grid.NextIndex();
      grid.vertices.push_back(
          {.position = {1.f * column / columns, 0, 1.f * row / rows}, .normal = engine::kUp});
      if (row && column) grid.AddQuad(here - columns - 2, here - 1, here, here - columns - 1);
    }
  }
  return Model(std::move(grid)).Warped([&](Vec3 at) { return place(at.x, at.z); });
}

void Diorama::Put(const Model& prop, float x, float z, float scale, float shadow) {
  constexpr float kSunk = 0.03f;  // So that no corner hangs over a slope.
  solid += prop.At(0, -kSunk, 0).Scaled(scale).At(On(x, z));
  if (shadow > 0) {
    const float radius = shadow * scale;
    shadows += Draped(BlobShadow(radius, 0.3f).At(x + radius * 0.2f, 0.09f, z));
  }
}

Model Diorama::Draped(const Model& flat) const {
  return flat.Warped([this](Vec3 at) { return at + engine::kUp * height_(at.x, at.z); });
}

engine::Node& AddDiorama(engine::Node& parent, Diorama (*make)(int), int variant) {
  const Baked& baked = BakedOf(make, variant);
  engine::Node& scenery = AddPart(parent, "Scenery", baked.solid, {.gloss = 0.05f});
  AddPart(scenery, "Shadows", baked.shadows, ShadowMaterial())
      .Get<render::MeshRenderer>()
      .sorting_order = -1;
  for (const Diorama::Wheel& wheel : baked.wheels) AddWheel(scenery, wheel);
  return scenery;
}

}  // namespace art
