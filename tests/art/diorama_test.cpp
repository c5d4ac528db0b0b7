#include "art/maps/diorama.h"

#include <algorithm>

#include "engine/stage_fixture.h"

namespace art {
namespace {

using engine::Vec3;

// A strip of ground far wider than the screen, with a mound on it.
Diorama WideLand(int) {
  Diorama land;
  land.solid = Surface(60, 4, [](float u, float v) { return Vec3(60 * u - 30, 0, 10 * v); });
  land.Put(Sphere(1), 12, 5, 1, 0.5f);
  return land;
}

// Each triangle as its three corners, so that the same set can be found however it is cut up.
std::vector<std::array<Vec3, 3>> TrianglesOf(const render::Mesh& mesh) {
  const render::Geometry& geometry = mesh.Triangles();
  std::vector<std::array<Vec3, 3>> triangles;
  for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position; };
    triangles.push_back({corner(0), corner(1), corner(2)});
  }
  return triangles;
}

class Scenery : public StageFixture {};

TEST_F(Scenery, AWideDioramaIsDrawnInBlocksThatHoldEachTriangleOnce) {
  engine::Node& scenery = AddDiorama(engine::SceneRoot(), WideLand, 0);
  std::vector<std::array<Vec3, 3>> drawn;
  int blocks = 0;
  for (const render::MeshRenderer* part : scenery.FindAllBelow<render::MeshRenderer>()) {
    if (part->node().name == "Shadows") continue;
    EXPECT_LT(part->mesh->HalfSize().x, 5.f);
    for (const auto& triangle : TrianglesOf(*part->mesh)) drawn.push_back(triangle);
    ++blocks;
  }
  EXPECT_GE(blocks, 7);

  const Diorama whole = WideLand(0);
  std::vector<std::array<Vec3, 3>> made = TrianglesOf(*whole.solid.ToMesh());
  const auto order = [](const auto& a, const auto& b) {
    return std::lexicographical_compare(&a[0].x, &a[0].x + 9, &b[0].x, &b[0].x + 9);
  };
  std::ranges::sort(drawn, order);
  std::ranges::sort(made, order);
  EXPECT_TRUE(drawn == made);
}

}  // namespace
}  // namespace art
