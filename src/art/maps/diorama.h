// A piece of scenery, gathered prop by prop and drawn as two meshes: what is solid, and its
// shadows.
#pragma once

#include <vector>

#include "art/kit/shapes.h"

namespace art {

// The square from (0, 0) to (1, 1), facing up, bent into shape by `place`. Its first argument runs
// along x and its second along z.
Model Surface(int columns, int rows, const std::function<engine::Vec3(float, float)>& place);

class Diorama {
 public:
  using Ground = std::function<float(float x, float z)>;

  // Something that turns about z for ever: a mill's sails, a cog.
  struct Wheel {
    Model (*make)();
    engine::Vec3 position;
    float scale;
  };

  explicit Diorama(Ground height = [](float, float) { return 0.f; }) : height_(std::move(height)) {}

  engine::Vec3 On(float x, float z) const { return {x, height_(x, z), z}; }
  // Stands `prop` on the ground, with a shadow of that radius before scaling.
  void Put(const Model& prop, float x, float z, float scale, float shadow = 0);
  // Lays something flat over the ground's ups and downs.
  Model Draped(const Model& flat) const;

  Model solid;
  Model shadows;
  std::vector<Wheel> wheels;

 private:
  Ground height_;
};

// A new last child that shows what `make` builds, which is called once for each variant.
engine::Node& AddDiorama(engine::Node& parent, Diorama (*make)(int), int variant);

}  // namespace art
