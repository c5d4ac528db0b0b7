/*
 * Simulates short-lived particles on the CPU and turns them into triangles. Restart only resets
 * the state; the next late update emits the burst, warms up if asked, and then advances by the
 * frame's time. Advance moves and retires particles before it emits new ones. Submit changes none
 * of this: it works out fades, sway and size from each particle's age and appends a copy of the
 * shape to the frame's shared geometry.
 */
#include "engine/render/particles.h"

#include <glm/gtc/quaternion.hpp>

#include "base/random.h"
#include "engine/render/frame/scene_pass.h"

namespace render {

using engine::Vec3;
using engine::Vec4;

namespace {

float Draw(Range range) { return range.low + (range.high - range.low) * base::RandomFloat(0, 1); }

// Evenly among the directions that lie `spread` degrees away from `axis`.
Vec3 DrawDirection(Vec3 axis, Range spread) {
  // Equal steps in the cosine cover equal areas of a sphere, where equal steps in the angle would
  // crowd the poles. A spread of 0 to 180 degrees draws from -1 to 1. The cosine falls as the
  // angle grows, so `high` gives the lower end.
  const float along =
      Draw({std::cos(engine::Radians(spread.high)), std::cos(engine::Radians(spread.low))});
  // The cross product vanishes for parallel vectors, so a nearly vertical axis is crossed with
  // kRight instead.
  const Vec3 across = glm::cross(axis, std::abs(axis.y) < 0.9f ? engine::kUp : engine::kRight);
  return axis * along + engine::AngleAxis(Draw({0, 360}), axis) * glm::normalize(across) *
                            std::sqrt(std::max(1 - along * along, 0.f));
}

// Fades through its vertex colours, which is far cheaper than a texture without a GPU.
const Mesh& SoftDot() {
  static const Mesh dot = [] {
    constexpr std::uint32_t kCorners = 8;
    Geometry geometry{.vertices = {Vertex()}};
    for (std::uint32_t i = 0; i < kCorners; ++i) {
      const float angle = 2 * engine::kPi * i / kCorners;
      geometry.vertices.push_back({.position = Vec3(std::sin(angle), std::cos(angle), 0) / 2.f,
                                   .color = ToPixel(engine::kClear)});
      // The remainder closes the fan: for the last corner, i = 7, the triangle is 0, 8, 1.
      geometry.AddTriangle(0, 1 + i, 1 + (i + 1) % kCorners);
    }
    return Mesh(std::move(geometry));
  }();
  return dot;
}

void AddCopy(const Geometry& shape, Vec3 position, const glm::mat3& turn, float size,
             engine::Color color, Geometry& to) {
  // The shape's indices count from 0, so they are shifted past the vertices already there: with 18
  // in place, its index 2 becomes 20.
  const std::uint32_t first = to.NextIndex();
  for (Vertex vertex : shape.vertices) {
    vertex.position = position + turn * vertex.position * size;
    vertex.normal = turn * vertex.normal;
    vertex.color = ToPixel(color * ToColor(vertex.color));
    to.vertices.push_back(vertex);
  }
  for (const std::uint32_t index : shape.indices) to.indices.push_back(first + index);
}

// Rises from 0 to 1 over `length`, then stays at 1. A length of 0 means no fade and avoids the
// division.
float Ramp(float part, float length) { return length > 0 ? engine::Clamp01(part / length) : 1; }

}  // namespace

void Particles::Restart() {
  alive_.clear();
  elapsed_ = 0;
  owed_ = 0;
  emitting_ = true;
  fresh_ = true;
}

void Particles::OnLateUpdate() {
  // The first are born here and not in Restart, for the node is often placed after its activation.
  if (std::exchange(fresh_, false) && emitting_) {
    constexpr float kWarmingStep = 0.25f;
    // The burst comes before the warm-up, so it ages through it as well.
    for (int i = 0; i < emitter.burst; ++i) Emit();
    // With a longest lifetime of 1 this takes four steps, at t = 0, 0.25, 0.5 and 0.75. They count
    // towards `duration` too.
    for (float t = 0; emitter.prewarmed && t < emitter.lifetime.high; t += kWarmingStep) {
      Advance(kWarmingStep);
    }
  }
  Advance(engine::Time().delta);
}

void Particles::Advance(float delta) {
  // Exponential decay makes the drag alone independent of the frame rate: two half steps keep the
  // same share of speed as one whole step.
  const float kept_speed = std::exp(-emitter.drag * delta);
  for (Particle& particle : alive_) {
    particle.age += delta;
    particle.velocity = (particle.velocity + emitter.gravity * delta) * kept_speed;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  // Runs before the emission below, so a newborn keeps age 0 until the next step.
  std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  // The fraction is carried over: a rate of 10 and a step of 0.25 owe 2.5, so two are born and 0.5
  // waits. Without it, a low rate at a high frame rate would emit nothing.
  for (owed_ += emitter.rate * delta; owed_ >= 1; --owed_) Emit();
  elapsed_ += delta;
  // Tested after emitting, so even a duration of 0 gets one step at `rate`.
  emitting_ = emitter.loops || elapsed_ < emitter.duration;
}

void Particles::Emit() {
  if (emitter.colors.empty()) return;
  const Range centred{-0.5f, 0.5f};
  Particle particle{
      .position = emitter.box * Vec3(Draw(centred), Draw(centred), Draw(centred)),
      .velocity =
          DrawDirection(glm::normalize(emitter.direction), emitter.spread) * Draw(emitter.speed),
      .axis = DrawDirection(engine::kUp, {0, 180}),
      .color = emitter.colors[base::RandomInt(0, static_cast<int>(emitter.colors.size()))],
      .size = Draw(emitter.size),
      .spin = Draw(emitter.spin),
      .lifetime = Draw(emitter.lifetime)};
  if (particle.spin != 0) particle.angle = Draw({0, 360});
  if (!emitter.follows_node) {
    const engine::Mat4& world = node().WorldMatrix();
    // A w of 1 applies the node's translation to the position; a w of 0 keeps it out of the
    // velocity. From here on the particle is in world space, which is why Submit uses the identity
    // for it.
    particle.position = world * Vec4(particle.position, 1);
    particle.velocity = world * Vec4(particle.velocity, 0);
    particle.size *= LargestScale(world);
  }
  alive_.push_back(particle);
}

void Particles::Submit(ScenePass& pass) const {
  constexpr float kSwayPace = 1.7f;
  const Mesh& shape = emitter.shape ? *emitter.shape : SoftDot();
  const engine::Mat4 space = emitter.follows_node ? node().WorldMatrix() : engine::Mat4(1);
  const float scale = LargestScale(space);

  for (const Particle& particle : alive_) {
    const float life = particle.age / particle.lifetime;
    // With the default fades, a life of 0.05 gives 0.5 on the way in, and 0.8 gives 0.5 on the way
    // out.
    const float presence = Ramp(life, emitter.fade_in) * Ramp(1 - life, emitter.fade_out);
    const float size = particle.size * scale * engine::Lerp(1.f, emitter.end_size, life) *
                       (emitter.solid ? presence : 1);
    // Computed afresh from the age and never stored in the position, so the sway swings around the
    // path and does not build up.
    const Vec3 drift = particle.axis * emitter.sway * std::sin(particle.age * kSwayPace);
    const Vec3 position = space * Vec4(particle.position + drift, 1);
    if (!pass.Sees(position, size * shape.Radius())) continue;

    // A flat particle takes the camera's rotation and spins within the picture plane; a solid one
    // turns about its own axis.
    const engine::Quat turn =
        emitter.solid ? engine::AngleAxis(particle.angle, particle.axis)
                      : pass.CameraRotation() * engine::AngleAxis(particle.angle, engine::kForward);
    const float alpha = emitter.solid ? 1 : particle.color.a * presence;
    AddCopy(shape.Triangles(), position, glm::mat3_cast(turn), size,
            particle.color.WithAlpha(alpha), pass.frame.geometry);
  }
  pass.AddTriangles({.material = {.lit = emitter.solid,
                                  .blend = emitter.solid ? Blend::kOpaque : emitter.blend,
                                  .two_sided = !emitter.solid},
                     .ambient = true});
}

}  // namespace render
