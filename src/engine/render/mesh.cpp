#include "engine/render/mesh.h"

namespace render {

Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)) {
  if (geometry_.vertices.empty()) return;
  engine::Vec3 low = geometry_.vertices.front().position;
  engine::Vec3 high = low;
  for (const Vertex& vertex : geometry_.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  center_ = (low + high) / 2.f;
  half_size_ = high - center_;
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
