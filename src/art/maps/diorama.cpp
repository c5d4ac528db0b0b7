/*
 * Turns a gathered Diorama into nodes that draw it. A builder function runs once for each variant,
 * and its result is cut into blocks, made into meshes and kept for as long as the program runs, so
 * later nodes share the same meshes. Wheels stay out of the solid meshes because they have to
 * turn.
 */
#include "art/maps/diorama.h"

#include <limits>
#include <map>
#include <span>

#include "engine/motion/animator.h"

namespace art {
namespace {

using engine::Vec3;

struct Baked {
  std::vector<render::MeshPtr> solid;
  render::MeshPtr shadows;
  std::vector<Diorama::Wheel> wheels;
};

// Cut into blocks about this wide and deep, so that the camera draws only those that it sees: a
// path's land reaches well past the screen on either side.
constexpr float kBlock = 8;

// Divides the land's extent in x and z evenly and gives each triangle whole to the block that
// holds its middle, so a block may reach a little past its border. Vertices used on both sides are
// copied into both.
std::vector<render::MeshPtr> Blocks(const render::Geometry& whole) {
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  engine::Vec2 low(std::numeric_limits<float>::max());
  engine::Vec2 high(std::numeric_limits<float>::lowest());
  for (const render::Vertex& vertex : whole.vertices) {
    low = glm::min(low, engine::Vec2(vertex.position.x, vertex.position.z));
    high = glm::max(high, engine::Vec2(vertex.position.x, vertex.position.z));
  }
  // Rounded, but at least 1: land 22 wide and 3 deep becomes 3 blocks by 1, each 7.33 wide.
  const glm::ivec2 blocks = glm::max(glm::ivec2(glm::round((high - low) / kBlock)), 1);
  const engine::Vec2 size = (high - low) / engine::Vec2(blocks);

  std::vector<render::Geometry> parts(blocks.x * blocks.y);
  std::vector<std::vector<std::uint32_t>> renumbered(parts.size());
  for (std::size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
    const std::span<const std::uint32_t, 3> triangle(&whole.indices[first], 3);
    Vec3 middle(0);
    for (const std::uint32_t index : triangle) middle += whole.vertices[index].position / 3.f;
    // A middle right on the far border would give a cell one too many, hence the clamp.
    const glm::ivec2 cell = glm::clamp(glm::ivec2((engine::Vec2(middle.x, middle.z) - low) / size),
                                       glm::ivec2(0), blocks - 1);
    const std::size_t block = cell.y * blocks.x + cell.x;
    render::Geometry& part = parts[block];
    std::vector<std::uint32_t>& numbers = renumbered[block];
    // One entry for each vertex of the whole, holding its number within this block. It is made
    // only once a block gets a triangle.
    if (numbers.empty()) numbers.assign(whole.vertices.size(), kUnused);
    for (const std::uint32_t index : triangle) {
      if (numbers[index] == kUnused) {
        numbers[index] = part.NextIndex();
        part.vertices.push_back(whole.vertices[index]);
      }
      part.indices.push_back(numbers[index]);
    }
  }
  std::vector<render::MeshPtr> meshes;
  for (render::Geometry& part : parts) {
    if (!part.indices.empty()) meshes.push_back(Model(std::move(part)).ToMesh());
  }
  // BakedOf takes an empty list to mean not built yet, and AddDiorama uses the first mesh, so
  // there must be one.
  if (meshes.empty()) meshes.push_back(Model().ToMesh());
  return meshes;
}

// The key is the function itself, so what it builds may depend on nothing but `variant`.
// References into a std::map stay valid as more are added.
const Baked& BakedOf(Diorama (*make)(int), int variant) {
  static std::map<Diorama (*)(int), std::map<int, Baked>> made;
  Baked& baked = made[make][variant];
  if (baked.solid.empty()) {
    const Diorama diorama = make(variant);
    baked = {Blocks(diorama.solid.Triangles()), diorama.shadows.ToMesh(), diorama.wheels};
  }
  return baked;
}

void AddWheel(engine::Node& parent, const Diorama::Wheel& wheel) {
  engine::Node& part = AddPart(parent, "Wheel", MeshOf(wheel.make));
  auto& animator =
      part.SetLocalPosition(wheel.position).SetScale(wheel.scale).Add<motion::Animator>();
  // One full turn in each loop, so the end meets the start without a jump.
  animator.AddClip("turn", 9s, motion::Wrap::kLoop).Move(part, [](float t) {
    return motion::Pose{.turn = {0, 0, -360 * t}};
  });
  animator.default_clip = "turn";
}

}  // namespace

// Warped also samples slightly beyond the edges to find the normals, so `place` must cope with
// arguments just outside 0 to 1.
Model Surface(int columns, int rows, const std::function<Vec3(float, float)>& place) {
  render::Geometry grid;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const std::uint32_t here = grid.NextIndex();
      grid.vertices.push_back(
          {.position = {1.f * column / columns, 0, 1.f * row / rows}, .normal = engine::kUp});
      // The first row and column have no neighbours behind them. With 1 column, vertex 3 closes
      // the quad 0, 2, 3, 1.
      if (row && column) grid.AddQuad(here - columns - 2, here - 1, here, here - columns - 1);
    }
  }
  return Model(std::move(grid)).Warped([&](Vec3 at) { return place(at.x, at.z); });
}

void Diorama::Put(const Model& prop, float x, float z, float scale, float shadow) {
  constexpr float kSunk = 0.03f;  // So that no corner hangs over a slope.
  // Sunk before scaling, so a prop at scale 2 goes 0.06 deep. The height is read only at its
  // centre, whereas the shadow follows the ground at each vertex.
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
  const render::Material solid{.gloss = 0.05f};
  // The first block doubles as the parent of all the others, so moving the returned node moves the
  // whole scenery.
  engine::Node& scenery = AddPart(parent, "Scenery", baked.solid.front(), solid);
  for (std::size_t i = 1; i < baked.solid.size(); ++i) {
    AddPart(scenery, "Block", baked.solid[i], solid);
  }
  AddPart(scenery, "Shadows", baked.shadows, ShadowMaterial())
      .Get<render::MeshRenderer>()
      .sorting_order = -1;
  for (const Diorama::Wheel& wheel : baked.wheels) AddWheel(scenery, wheel);
  return scenery;
}

}  // namespace art
