#include "engine/render/mesh.h"

#include <span>

namespace render {
namespace {

Bounds BoundsOf(std::span<const std::uint32_t> indices, const std::vector<Vertex>& vertices) {
  engine::Vec3 low = vertices[indices.front()].position;
  engine::Vec3 high = low;
  for (const std::uint32_t index : indices) {
    low = glm::min(low, vertices[index].position);
    high = glm::max(high, vertices[index].position);
  }
  return {(low + high) / 2.f, (high - low) / 2.f};
}

}  // namespace

Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)) {
  std::span<const std::uint32_t> rest = geometry_.indices;
  if (!rest.empty()) bounds_ = BoundsOf(rest, geometry_.vertices);
  while (!rest.empty()) {
    const std::size_t count = std::min(rest.size(), kIndicesPerPart);
    parts_.push_back(BoundsOf(rest.first(count), geometry_.vertices));
    rest = rest.subspan(count);
  }
}

const MeshPtr& QuadMesh() {
  static const MeshPtr quad = [] {
    Geometry geometry;
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
      geometry.vertices.push_back({.position = {corner - 0.5f, 0}, .uv = corner});
    }
    geometry.AddQuad(0, 1, 2, 3);
    return std::make_shared<const Mesh>(std::move(geometry));
  }();
  return quad;
}

}  // namespace render
