/*
 * Surrounds flat shapes with transparent outer vertices. An edge is on the outline when no
 * triangle runs along it in the opposite direction, so neighbours must share vertex indices and
 * all triangles must wind the same way.
 */
#include "engine/render/frame/fringe.h"

#include <array>
#include <set>

namespace render {
namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

std::array<Edge, 3> EdgesOf(const std::uint32_t* triangle) {
  return {{{triangle[0], triangle[1]}, {triangle[1], triangle[2]}, {triangle[2], triangle[0]}}};
}

void AddFringe(Geometry& geometry, Edge edge) {
  const engine::Vec2 along =
      geometry.vertices[edge.second].position - geometry.vertices[edge.first].position;
  // An edge without length has no direction to normalise.
  if (along == engine::Vec2(0)) return;
  const std::uint32_t outer = geometry.NextIndex();
  for (const std::uint32_t inner : {edge.first, edge.second}) {
    // A copy, since adding a vertex may move the array.
    Vertex vertex = geometry.vertices[inner];
    // Corners run clockwise, so the outside is on the left.
    vertex.normal = glm::normalize(engine::Vec3(-along.y, along.x, 0));
    vertex.color.a = 0;
    geometry.vertices.push_back(vertex);
  }
  geometry.AddQuad(edge.first, outer, outer + 1, edge.second);
}

}  // namespace

Geometry WithFringes(const Geometry& shapes, std::vector<std::size_t>* starts) {
  std::set<Edge> edges;
  for (std::size_t i = 0; i < shapes.indices.size(); i += 3) {
    for (const Edge& edge : EdgesOf(&shapes.indices[i])) edges.insert(edge);
  }

  Geometry fringed{.vertices = shapes.vertices};
  // The inner vertices must stay put when the shader moves vertices along their normals.
  for (Vertex& vertex : fringed.vertices) vertex.normal = {};
  std::size_t next_start = 0;
  // Rewrites the starts in place. Each is compared once, before it is changed, which is why they
  // must be in ascending order.
  const auto move_starts = [&](std::size_t shape_index) {
    for (; starts && next_start < starts->size() && (*starts)[next_start] <= shape_index;
         ++next_start) {
      (*starts)[next_start] = fringed.indices.size();
    }
  };
  for (std::size_t i = 0; i < shapes.indices.size(); i += 3) {
    move_starts(i);
    const std::uint32_t* triangle = &shapes.indices[i];
    fringed.AddTriangle(triangle[0], triangle[1], triangle[2]);
    for (const auto& [from, to] : EdgesOf(triangle)) {
      // A neighbour would run along the same edge the other way.
      if (!edges.contains({to, from})) AddFringe(fringed, {from, to});
    }
  }
  // A start may also equal the number of indices, as the end of the last run does.
  move_starts(shapes.indices.size());
  return fringed;
}

}  // namespace render
