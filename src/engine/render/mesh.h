// Triangles to draw. art/kit builds them; once shared, a mesh never changes.
#pragma once

#include <memory>

#include "engine/render/image.h"

namespace render {

struct Vertex {
  engine::Vec3 position{0};
  engine::Vec3 normal{0, 0, -1};
  engine::Vec2 uv{0};  // (0, 0) is the picture's bottom left.
  Pixel color{255, 255, 255, 255};
  float glow = 0;  // At 1 it shows its own colour in any light.
};

// A triangle is seen from the side on which its corners run clockwise.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t index : {a, b, c}) indices.push_back(index);
  }
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
};

struct Bounds {
  engine::Vec3 center{0};
  engine::Vec3 half_size{0};
};

class Mesh {
 public:
  explicit Mesh(Geometry geometry);

  const Geometry& Triangles() const { return geometry_; }
  // Of a box that holds it all, and of the ball around that.
  engine::Vec3 Center() const { return bounds_.center; }
  engine::Vec3 HalfSize() const { return bounds_.half_size; }
  float Radius() const { return glm::length(bounds_.half_size); }
  // Boxes around runs of its triangles, which together follow its shape more closely. Part i
  // holds the indices from PartStarts()[i] to PartStarts()[i + 1].
  const std::vector<Bounds>& Parts() const { return parts_; }
  const std::vector<std::size_t>& PartStarts() const { return part_starts_; }

  // At most this many indices to a part.
  static constexpr std::size_t kIndicesPerPart = 3 * 96;
  // A part ends where the next triangle lies farther from it than this share of the mesh's size,
  // or, in a mesh of more indices than kLargeMesh, where it would grow wider than this other share.
  static constexpr float kApart = 1.f / 16;
  static constexpr float kWidest = 1.f / 2;
  static constexpr std::size_t kLargeMesh = 4 * kIndicesPerPart;

 private:
  Geometry geometry_;
  Bounds bounds_;
  std::vector<Bounds> parts_;
  std::vector<std::size_t> part_starts_;  // One more than the parts.
};

using MeshPtr = std::shared_ptr<const Mesh>;

// A unit square around the origin in the xy plane. A camera that looks along +z sees its front.
const MeshPtr& QuadMesh();

}  // namespace render
