#include "engine/render/mesh.h"

#include <limits>
#include <span>

namespace render {
namespace {

struct Box {
  engine::Vec3 low{std::numeric_limits<float>::max()};
  engine::Vec3 high{std::numeric_limits<float>::lowest()};

  void Add(engine::Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  void Add(const Box& other) {
    Add(other.low);
    Add(other.high);
  }
  // How far apart the two lie; none where they touch or overlap.
  float Gap(const Box& other) const {
    return glm::length(glm::max(glm::max(other.low - high, low - other.high), engine::Vec3(0)));
  }
  Bounds ToBounds() const { return {(low + high) / 2.f, (high - low) / 2.f}; }
};

Box BoxOf(std::span<const std::uint32_t> indices, const std::vector<Vertex>& vertices) {
  Box box;
  for (const std::uint32_t index : indices) box.Add(vertices[index].position);
  return box;
}

}  // namespace

Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)) {
  const std::span<const std::uint32_t> indices = geometry_.indices;
  if (indices.empty()) return;
  const Box whole = BoxOf(indices, geometry_.vertices);
  bounds_ = whole.ToBounds();
  // A scene's props and a pair of clouds lie apart: a run that went on from one to the next would
  // hold all the empty space between them. Nor does one run reach across much of a large mesh, as
  // a ring of a turned shape would: a petal that falls before its rim would be sent all of it. A
  // small mesh, as a cube, stays in few runs, each of which costs a little in every frame.
  const float size = 2 * glm::length(bounds_.half_size);
  const float widest = indices.size() > kLargeMesh ? kWidest * size : 2 * size;
  Box part;
  part_starts_.push_back(0);
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Box triangle =
        BoxOf(indices.subspan(first, std::min<std::size_t>(3, indices.size() - first)),
              geometry_.vertices);
    Box grown = part;
    grown.Add(triangle);
    const std::size_t start = part_starts_.back();
    if (first > start && (first - start >= kIndicesPerPart || part.Gap(triangle) > kApart * size ||
                          glm::length(grown.high - grown.low) > widest)) {
      parts_.push_back(part.ToBounds());
      part_starts_.push_back(first);
      grown = triangle;
    }
    part = grown;
  }
  parts_.push_back(part.ToBounds());
  part_starts_.push_back(indices.size());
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
