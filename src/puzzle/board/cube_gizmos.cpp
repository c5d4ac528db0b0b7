/*
 * Builds one of four small marker shapes as a child part of the node, chosen by whichGizmos as an
 * index into a table of shape functions and colours.
 */
#include "puzzle/board/cube_gizmos.h"

#include <array>

#include "art/kit/shapes.h"
#include "base/numbers.h"

namespace puzzle {
namespace {

constexpr float kSize = 0.1f;  // The cube's edge, and the spheres' radius.
constexpr float kWire = 0.004f;

art::Model WireCube() {
  constexpr float kHalf = kSize / 2;
  // One upright edge is ringed into four, and the two turned copies add the other eight.
  const art::Model post = art::Box({kWire, kSize, kWire}, 0).At(kHalf, 0, kHalf).Ringed(4);
  return post + post.Turned(90, 0) + post.Turned(0, 0, 90);
}

art::Model WireSphere() {
  const art::Model ring = art::Torus(kSize, kWire / 2);
  return ring + ring.Turned(90, 0) + ring.Turned(0, 0, 90);
}

art::Model Ball() { return art::Sphere(kSize); }

struct Marker {
  art::Model (*shape)();
  engine::Color color;
};

constexpr std::array<Marker, 4> kMarkers{{{WireCube, engine::Rgb(0x00FFFF)},
                                          {WireSphere, engine::Rgb(0xFF00FF)},
                                          {Ball, engine::Rgb(0xFF0000)},
                                          {Ball, engine::Rgb(0xFFFF00)}}};

}  // namespace

void CubeGizmos::DrawGizmos() {
  // The old marker goes before the index is checked, so a number outside 0 to 3 leaves the node
  // bare.
  if (const auto old = std::exchange(marker_, nullptr)) old->Destroy();
  if (!base::HasIndex(kMarkers, whichGizmos)) return;
  const auto& [shape, color] = kMarkers[whichGizmos];
  marker_ = art::AddPart(node(), "Gizmo", art::MeshOf(shape), render::Unlit(color));
}

}  // namespace puzzle
