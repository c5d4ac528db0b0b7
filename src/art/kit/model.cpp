/*
 * Implements the modelling operations, the cache of finished meshes and a seeded scatter value.
 * Most operations copy the geometry through WithEachVertex and edit vertices one by one; Faceted
 * and WithoutSide build new triangle lists. An operation acts on what the model holds at the time
 * of the call, so the order of a chain matters. All this copying is paid for once per builder,
 * because MeshOf keeps the mesh it made.
 */
#include "art/kit/model.h"

#include <algorithm>
#include <limits>
#include <map>

namespace art {

using engine::Color;
using engine::Vec3;
using render::Geometry;
using render::Vertex;

namespace {

// As long as the triangle is large.
Vec3 FaceNormal(const Geometry& geometry, std::size_t first_index) {
  const auto corner = [&](int i) {
    return geometry.vertices[geometry.indices[first_index + i]].position;
  };
  // The order of the corners decides which way this points, so code that mirrors a model must also
  // reorder its indices. A triangle without area gives zero.
  return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Normalizing zero would give NaN, so a normal without direction becomes up.
Vec3 Unit(Vec3 vector) { return vector == Vec3(0) ? engine::kUp : glm::normalize(vector); }

}  // namespace

template <class Change>
Model Model::WithEachVertex(Change change) const {
  Model changed = *this;
  for (Vertex& vertex : changed.geometry_.vertices) change(vertex);
  return changed;
}

Model Model::At(Vec3 offset) const {
  return WithEachVertex([&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::Turned(engine::Quat rotation) const {
  return WithEachVertex([&](Vertex& vertex) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  });
}

Model Model::Turned(float pitch, float yaw, float roll) const {
  return Turned(engine::Euler(pitch, yaw, roll));
}

Model Model::Scaled(Vec3 scale) const {
  Model scaled = WithEachVertex([&](Vertex& vertex) {
    vertex.position *= scale;
    // Normals divide by the scale where positions multiply, which keeps them square to a stretched
    // surface. No component of `scale` may be 0.
    vertex.normal = Unit(vertex.normal / scale);
  });
  // An odd number of negative factors mirrors the model and turns its triangles inside out, and
  // swapping two corners turns them back. (-1, 1, 1) needs this; (-1, -1, 1) is only a half turn
  // and does not.
  if (scale.x * scale.y * scale.z < 0) {
    auto& indices = scaled.geometry_.indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
  return scaled;
}

Model Model::Warped(const std::function<Vec3(Vec3)>& warp) const {
  // The new normal is that of a tiny patch of the surface, warped with it.
  constexpr float kPatch = 0.01f;
  return WithEachVertex([&](Vertex& vertex) {
    // A normal close to vertical is nearly parallel to up, and the cross product would vanish, so
    // right stands in.
    const Vec3 helper = std::abs(vertex.normal.y) < 0.9f ? engine::kUp : engine::kRight;
    const Vec3 across = glm::normalize(glm::cross(helper, vertex.normal)) * kPatch;
    const Vec3 along = glm::cross(vertex.normal, across);
    const Vec3 from = vertex.position;
    vertex.position = warp(from);
    // `across` cross `along` points along the old normal, so a warp that changes nothing keeps it.
    // `warp` runs five times per vertex, also at points 0.01 off the vertex, so it must be defined
    // there and depend on its argument alone.
    vertex.normal = Unit(glm::cross(warp(from + across) - warp(from - across),
                                    warp(from + along) - warp(from - along)));
  });
}

// The mirroring Scaled also repairs the winding, so both halves face outwards.
Model Model::Paired() const { return *this + Scaled(-1, 1, 1); }

Model Model::Ringed(int count) const {
  Model ring;
  // A `count` of 9 puts the copies 40 degrees apart, the first one unturned; 0 gives an empty
  // model.
  for (int i = 0; i < count; ++i) ring += Turned(0, 360.f * i / count);
  return ring;
}

Model Model::Colored(Color color) const {
  return WithEachVertex([pixel = render::ToPixel(color)](Vertex& vertex) { vertex.color = pixel; });
}

Model Model::Gradient(Color bottom, Color top) const {
  float low = std::numeric_limits<float>::max();
  float high = -low;
  for (const Vertex& vertex : geometry_.vertices) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  // Heights are those of the whole model as it stands, so merging before the call spreads one
  // gradient over all of it. The model must have some height, as the share is taken of high - low.
  return Painted([&](Vec3 at, Vec3) { return Lerp(bottom, top, (at.y - low) / (high - low)); });
}

Model Model::Painted(const std::function<Color(Vec3, Vec3)>& paint) const {
  return WithEachVertex([&](Vertex& vertex) {
    vertex.color = render::ToPixel(paint(vertex.position, vertex.normal));
  });
}

Model Model::Washed(Color color, float amount) const {
  return WithEachVertex([&](Vertex& vertex) {
    const Color own = render::ToColor(vertex.color);
    // The target takes on the vertex's own alpha, so a wash changes the hue but not how
    // transparent it is.
    vertex.color = render::ToPixel(Lerp(own, color.WithAlpha(own.a), amount));
  });
}

Model Model::Glowing(float glow) const {
  return WithEachVertex([&](Vertex& vertex) { vertex.glow = glow; });
}

Model Model::Faceted() const {
  Geometry faceted;
  for (std::size_t i = 0; i < geometry_.indices.size(); ++i) {
    // The index is taken before its vertex is appended. No vertex is shared afterwards, so each
    // corner can hold the normal of its own triangle; i - i % 3 is where that begins, such as 6
    // for i = 7.
    faceted.indices.push_back(faceted.NextIndex());
    faceted.vertices.push_back(geometry_.vertices[geometry_.indices[i]]);
    faceted.vertices.back().normal = Unit(FaceNormal(geometry_, i - i % 3));
  }
  return Model(std::move(faceted));
}

Model Model::WithoutSide(Vec3 direction) const {
  constexpr float kClearlyFacing = 0.2f;
  // All vertices are kept, used or not, so the old indices stay valid.
  Geometry kept{.vertices = geometry_.vertices};
  const auto& indices = geometry_.indices;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    // The dot product is the cosine of the angle, so triangles within about 78 degrees of
    // `direction` go.
    if (glm::dot(Unit(FaceNormal(geometry_, i)), Unit(direction)) < kClearlyFacing) {
      kept.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    }
  }
  return Model(std::move(kept));
}

Model& Model::operator+=(const Model& other) {
  // Read before the vertices are appended: the other model's indices count from 0 and have to be
  // shifted past those already here.
  const std::uint32_t first = geometry_.NextIndex();
  const Geometry& added = other.geometry_;
  geometry_.vertices.insert(geometry_.vertices.end(), added.vertices.begin(), added.vertices.end());
  for (const std::uint32_t index : added.indices) geometry_.indices.push_back(first + index);
  return *this;
}

render::MeshPtr Model::ToMesh() const { return std::make_shared<const render::Mesh>(geometry_); }

const render::MeshPtr& MeshOf(Model (*make)()) {
  // Keyed by the function's address, so `make` has to give the same model whenever it is called.
  // Map entries do not move, so the returned reference stays valid as others are added.
  static std::map<Model (*)(), render::MeshPtr> made;
  render::MeshPtr& mesh = made[make];
  if (!mesh) mesh = make().ToMesh();
  return mesh;
}

const render::MeshPtr& MeshOf(Model (*make)(int), int variant) {
  static std::map<Model (*)(int), std::map<int, render::MeshPtr>> made;
  render::MeshPtr& mesh = made[make][variant];
  if (!mesh) mesh = make(variant).ToMesh();
  return mesh;
}

engine::Node& AddPart(engine::Node& parent, std::string name, render::MeshPtr mesh,
                      render::Material material) {
  engine::Node& part = parent.AddChild(std::move(name));
  part.Add<render::MeshRenderer>(std::move(mesh), std::move(material));
  return part;
}

float Scatter(int seed) {
  auto bits = static_cast<std::uint32_t>(seed) * 0x9E3779B1u + 0x7F4A7C15u;
  // Shifts bind tighter than ^, so each step mixes high bits into low ones before multiplying;
  // unsigned overflow wraps by rule.
  bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
  bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
  // The 24 bits that remain fit a float exactly, so the result can be 0 but stays below 1.
  return (bits >> 8) / static_cast<float>(1 << 24);
}

}  // namespace art
