/*
 * Generates the kit's shapes. Lathe, Stack and Tube sweep rings of vertices, and JoinRings
 * stitches each new ring to the one before; FillOutline closes flat faces. Both work on the
 * vertices added last, so they must run right after those are appended. Most solids are just a
 * profile handed to Lathe or Stack, and profiles run from bottom to top along the outside, which
 * makes surfaces face outwards. Glow and the shadows add fading colour on flat discs.
 */
#include "art/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {

using engine::Color;
using engine::kPi;
using engine::Vec2;
using engine::Vec3;
using render::Geometry;
using Profile = std::vector<Vec2>;

namespace {

// From the angle `from` to `to`, which are in quarter turns up from the level.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, giving steps + 1 points. From -1 to 1 is the right half of a circle
  // from bottom to top, and -1 to 3 goes all the way round.
  for (int step = 0; step <= steps; ++step) {
    const float angle = std::lerp(from, to, static_cast<float>(step) / steps) * kPi / 2;
    profile.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
}

// The side of a slab from -`half_height` to `half_height`, whose outside is at `x`.
Profile BevelledSide(float x, float half_height, float bevel, int steps) {
  Profile profile;
  // The upright side is the gap between the two arcs. A bevel of 0 collapses each arc into
  // repeated points, which JoinRings can handle.
  AddArc(profile, {x - bevel, bevel - half_height}, bevel, -1, 0, steps);
  AddArc(profile, {x - bevel, half_height - bevel}, bevel, 0, 1, steps);
  return profile;
}

// The longer neighbour counts for more, so a wide face stays flat and its narrow bevel curves.
Vec2 ProfileNormal(const Profile& profile, std::size_t index) {
  // The neighbours are subtracted without normalizing either step first, which is what gives the
  // longer one its weight. At the ends the point itself stands in for the missing neighbour.
  const Vec2 way =
      profile[std::min(index + 1, profile.size() - 1)] - profile[index ? index - 1 : 0];
  return way == Vec2(0) ? Vec2(1, 0) : -LeftOf(glm::normalize(way));
}

// Joins the last two rings, each of `count` vertices.
void JoinRings(Geometry& geometry, std::uint32_t count) {
  const std::uint32_t high = geometry.NextIndex() - count;
  const std::uint32_t low = high - count;
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto apart = [&](std::uint32_t i, std::uint32_t j) {
      return glm::distance(geometry.vertices[i].position, geometry.vertices[j].position) > 1e-5f;
    };
    // Where a ring shrinks to a point or two rings coincide, one or both triangles of a quad have
    // no area and are left out.
    if (apart(a, b) && apart(b, c) && apart(c, a)) geometry.AddTriangle(a, b, c);
  };
  // `before` starts at the last vertex, so the first quad closes the ring.
  for (std::uint32_t i = 0, before = count - 1; i < count; before = i++) {
    add(low + before, low + i, high + i);
    add(low + before, high + i, high + before);
  }
}

// Strict, so three points in a line do not count as a turn.
bool TurnsRight(Vec2 a, Vec2 b, Vec2 c) { return glm::dot(LeftOf(b - a), c - a) < 0; }

// Fills a clockwise outline, whose points are the last vertices, by clipping its ears.
void FillOutline(Geometry& geometry, const Outline& outline) {
  const std::uint32_t first = geometry.NextIndex() - outline.size();
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `misses` counts corners refused in a row; a full round without an ear ends the loop, so a
  // tangled outline stops partly filled instead of looping forever. A simple outline of n corners
  // gives up to n - 2 triangles.
  for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
    i %= left.size();
    const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
    const std::uint32_t b = left[i];
    const std::uint32_t c = left[(i + 1) % left.size()];
    const auto is_inside = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      // Inside means on the right of all three sides of the clockwise triangle. A point lying on a
      // side counts too, so no ear is cut across it.
      return other != a && other != b && other != c && !TurnsRight(outline[b], outline[a], p) &&
             !TurnsRight(outline[c], outline[b], p) && !TurnsRight(outline[a], outline[c], p);
    };
    if (TurnsRight(outline[a], outline[b], outline[c]) && std::ranges::none_of(left, is_inside)) {
      // `left` holds positions in the outline, and `first` turns them into indices of the
      // geometry.
      geometry.AddTriangle(first + a, first + b, first + c);
      left.erase(left.begin() + i);
      misses = 0;
    } else {
      ++misses;
    }
  }
}

Model Slab(const Outline& outline, float height, float bevel, int steps) {
  // Stack leaves the bottom open. Its lowest ring is drawn in by `bevel`, so the underside is
  // shrunk by the same amount to meet it, and the mirroring makes it face down.
  const Model underside = Laid(Flat(Grown(outline, -bevel))).Scaled(1, -1, 1);
  return Stack(outline, BevelledSide(0, height / 2, bevel, steps)) +
         underside.At(0, -height / 2, 0);
}

}  // namespace

Model Lathe(const Profile& profile, int sides) {
  constexpr float kOnAxis = 1e-4f;
  Geometry geometry;
  for (std::size_t row = 0; row < profile.size(); ++row) {
    const auto [radius, y] = std::pair(profile[row].x, profile[row].y);
    Vec2 normal = ProfileNormal(profile, row);
    // At the axis all vertices of the ring meet in one point, so they share a normal straight up
    // or down and leave no star-shaped shading.
    if (radius < kOnAxis) normal = {0, std::copysign(1.f, normal.y)};
    // The ring gets all its vertices even at the axis, because JoinRings expects rings of equal
    // size.
    for (const Vec2 way : Circle(1, sides)) {
      geometry.vertices.push_back({.position = {way.x * radius, y, way.y * radius},
                                   .normal = {way.x * normal.x, normal.y, way.y * normal.x}});
    }
    if (row > 0) JoinRings(geometry, sides);
  }
  return Model(std::move(geometry));
}

Model Stack(const Outline& any_outline, const Profile& profile) {
  const Outline outline = Clockwise(any_outline);
  Geometry geometry;
  Outline ring;
  for (std::size_t row = 0; row < profile.size(); ++row) {
    // The last ring carries the lid, whose normal is straight up so that it shades flat.
    const Vec2 normal = row + 1 < profile.size() ? ProfileNormal(profile, row) : Vec2(0, 1);
    // A profile x of 0 is the outline itself, and a negative one draws it in.
    ring = Grown(outline, profile[row].x);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Corner corner = CornerOf(outline, i);
      const Vec2 out = LeftOf(glm::normalize(corner.after - corner.before)) * normal.x;
      geometry.vertices.push_back(
          {.position = {ring[i].x, profile[row].y, ring[i].y}, .normal = {out.x, normal.y, out.y}});
    }
    if (row > 0) JoinRings(geometry, ring.size());
  }
  // By the outline's own shape: a shrunken ring may have tangled corners.
  FillOutline(geometry, outline);
  return Model(std::move(geometry));
}

Model Box(Vec3 size, float bevel, int steps) {
  constexpr float kCornerReach = 1.3f;
  // A box 0.04 high limits a bevel of 0.05 to 0.018, so opposite bevels cannot meet. The lower
  // limit keeps Rounded from making points that coincide, which Grown could not normalize.
  bevel = std::clamp(bevel, 0.001f, 0.45f * std::min({size.x, size.y, size.z}));
  return Slab(Rounded(Rectangle(size.x, size.z), bevel * kCornerReach, steps), size.y, bevel,
              steps);
}

Model Sphere(float radius, int sides) {
  Profile profile;
  AddArc(profile, {0, 0}, radius, -1, 1, std::max(sides / 2, 3));
  return Lathe(profile, sides);
}

Model Dome(float radius, int sides) {
  Profile profile;
  // Only the upper half, without a base, so its underside should be out of sight.
  AddArc(profile, {0, 0}, radius, 0, 1, std::max(sides / 4, 2));
  return Lathe(profile, sides);
}

Model Capsule(float radius, float height, int sides) {
  // `height` includes the round ends; below twice the radius the result is a sphere.
  return Lathe(BevelledSide(radius, std::max(height / 2, radius), radius, std::max(sides / 4, 2)),
               sides);
}

Model Cylinder(float radius, float height, float bevel, int sides) {
  Profile profile = BevelledSide(radius, height / 2, bevel, 1);
  // The points on the axis close both ends. With a bevel of 0 the rim's points are doubled, so cap
  // and side have separate normals and a hard edge.
  profile.insert(profile.begin(), {0, -height / 2});
  profile.emplace_back(0, height / 2);
  return Lathe(profile, sides);
}

Model Cone(float radius, float height, int sides) {
  // The rim is listed twice for the same hard edge between base and side. The base is at y = 0,
  // whereas a Cylinder is centred.
  return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius * 0.1f, height * 0.94f}, {0, height}},
               sides);
}

Model Torus(float radius, float tube_radius, int sides, int tube_sides) {
  Profile profile;
  AddArc(profile, {radius, 0}, tube_radius, -1, 3, tube_sides);
  return Lathe(profile, sides);
}

Model Tube(const std::vector<Vec3>& path, float radius, int sides) {
  Geometry geometry;
  Vec3 across(0.48f, 0.6f, 0.64f);  // Along no axis, so along no likely path.
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]);
    // Carrying `across` on from point to point, less its part along the path, keeps the rings from
    // twisting against each other. It must not become parallel to the path, and neighbouring
    // points must differ. The ends stay open.
    across = glm::normalize(across - along * glm::dot(across, along));
    for (const Vec2 way : Circle(1, sides)) {
      const Vec3 normal = across * way.x + glm::cross(across, along) * way.y;
      geometry.vertices.push_back({.position = path[i] + normal * radius, .normal = normal});
    }
    if (i > 0) JoinRings(geometry, sides);
  }
  return Model(std::move(geometry));
}

Model Flat(const Outline& any_outline) {
  const Outline outline = Clockwise(any_outline);
  Geometry geometry;
  for (const Vec2 point : outline)
    geometry.vertices.push_back({.position = {point, 0}, .uv = point});
  FillOutline(geometry, outline);
  return Model(std::move(geometry));
}

Model PictureDisc() {
  constexpr int kCorners = 24;
  Geometry disc = Flat(Circle(0.5f, kCorners)).Triangles();
  // The corners run from -0.5 to 0.5 and Flat copies them to uv, so this brings them to the
  // picture's 0 to 1.
  for (render::Vertex& vertex : disc.vertices) vertex.uv += Vec2(0.5f);
  return Model(std::move(disc));
}

Model Extruded(const Outline& outline, float depth, float bevel) {
  // The slab lies on its side with its height along y; this stands the outline upright and runs
  // its depth along z, centred on 0.
  return Slab(outline, depth, bevel, 1).Turned(-90, 0);
}

Model Glow(float radius, Color color, float core, int sides) {
  const float knee = std::lerp(core, 1.f, 0.5f);
  const auto fade = [&](Vec3 at, Vec3) {
    const float left = engine::Clamp01((1 - glm::length(at)) / (1 - core));
    // Opacity is full inside `core`, which must be below 1, and falls to 0 at the rim with the
    // power 1.5. The ring at `knee`, halfway out, has 0.35 of it and bends the fade, as colours
    // blend evenly between rings.
    return color.WithAlpha(color.a * left * std::sqrt(left));
  };
  return Lathe({{1, 0}, {knee, 0}, {core, 0}, {0, 0}}, sides)
      .Painted(fade)
      .Scaled(radius)
      .Turned(-90, 0);
}

Model BlobShadow(float radius, float strength) {
  constexpr float kAboveGround = 0.012f;
  // Raised a little, so that it does not flicker against the surface it lies on.
  return Laid(Glow(radius, engine::Rgb(0x1E1650, strength), 0.5f, 14)).At(0, kAboveGround, 0);
}

render::Material ShadowMaterial() { return render::Unlit(engine::kWhite, render::Blend::kAlpha); }

engine::Node& AddShadow(engine::Node& parent, float radius, float strength) {
  render::Material material = ShadowMaterial();
  material.tint.a = strength;
  engine::Node& shadow =
      AddPart(parent, "Shadow", MeshOf([] { return BlobShadow(1, 1); }), material);
  shadow.Get<render::MeshRenderer>().sorting_order = -1;
  // Height keeps a scale of 1, so the disc's lift above the ground does not vary with the radius.
  return shadow.SetScale({radius, 1, radius});
}

}  // namespace art
