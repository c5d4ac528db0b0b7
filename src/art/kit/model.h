// Models are written as code: shapes, each coloured and put in its place, merged into one mesh.
//
//   Model Mushroom() {
//     return Cylinder(0.1f, 0.4f).Colored(kCream) + Dome(0.3f).Gradient(kRed, kPink).At(0, 0.2f,
//     0);
//   }
//   AddPart(lawn, "Mushroom", MeshOf(Mushroom)).SetLocalPosition({2, 0, 1});
//
// Without a GPU a frame affords about 15,000 triangles and 200 parts: merge whatever does not move.
#pragma once

#include <functional>

#include "engine/render/drawable.h"

namespace art {

// Every operation gives a new model and leaves this one as it is.
class [[nodiscard]] Model {
 public:
  Model() = default;
  explicit Model(render::Geometry geometry) : geometry_(std::move(geometry)) {}

  Model At(engine::Vec3 offset) const;
  Model At(float x, float y, float z) const { return At({x, y, z}); }
  // About the origin, so turn first and move afterwards.
  Model Turned(engine::Quat rotation) const;
  Model Turned(float pitch, float yaw, float roll = 0) const;
  Model Scaled(engine::Vec3 scale) const;
  Model Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
  Model Scaled(float scale) const { return Scaled(engine::Vec3(scale)); }
  // Moves each vertex, and shades the new surface smoothly.
  Model Warped(const std::function<engine::Vec3(engine::Vec3)>& warp) const;

  // Together with its mirror image across x = 0.
  Model Paired() const;
  // `count` copies, turned evenly about the y axis.
  Model Ringed(int count) const;

  Model Colored(engine::Color color) const;
  // From its lowest point to its highest.
  Model Gradient(engine::Color bottom, engine::Color top) const;
  Model Painted(
      const std::function<engine::Color(engine::Vec3 position, engine::Vec3 normal)>& paint) const;
  // Its colours, `amount` of the way to `color`: haze, or the grey of something locked.
  Model Washed(engine::Color color, float amount) const;
  // At 1 it shows its own colours in any light.
  Model Glowing(float glow = 1) const;
  // Each triangle flat, as for crystals and rock.
  Model Faceted() const;
  // Without the triangles that face along `direction`, for a side that is never seen.
  Model WithoutSide(engine::Vec3 direction) const;

  Model& operator+=(const Model& other);
  friend Model operator+(Model a, const Model& b) { return std::move(a += b); }

  const render::Geometry& Triangles() const { return geometry_; }
  render::MeshPtr ToMesh() const;

 private:
  template <class Change>
  Model WithEachVertex(Change change) const;

  render::Geometry geometry_;
};

// The mesh of what `make` builds, which is called only once in the life of the process.
const render::MeshPtr& MeshOf(Model (*make)());
const render::MeshPtr& MeshOf(Model (*make)(int), int variant);

// A new last child that shows `mesh`.
engine::Node& AddPart(engine::Node& parent, std::string name, render::MeshPtr mesh,
                      render::Material material = {});

// From 0 to 1, always the same for a seed: for scattering scenery.
float Scatter(int seed);

}  // namespace art
