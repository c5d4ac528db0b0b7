#pragma once

#include "engine/render/drawable.h"

namespace render {

// Each particle draws its own value from between the two.
struct Range {
  constexpr Range(float both = 0) : low(both), high(both) {}
  constexpr Range(float low, float high) : low(low), high(high) {}

  float low;
  float high;
};

struct Emitter {
  // When they are born: `burst` at once, then `rate` a second for `duration` or, looping, for ever.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loops = false;
  bool prewarmed = false;  // Starts as if it had been running for a lifetime.
  Range lifetime = 1;

  // Where, and which way they leave, in the node's space.
  engine::Vec3 box{0};  // Anywhere in a box of this size around the node.
  engine::Vec3 direction = engine::kUp;
  Range spread{0, 180};  // Degrees away from `direction`.
  Range speed = 0;
  bool follows_node = false;  // Otherwise they stay behind when it moves.

  engine::Vec3 gravity{0};
  float drag = 0;  // The part of its speed that a particle loses in a second, roughly.
  float sway = 0;  // How far it drifts from side to side.
  Range spin = 0;  // Degrees a second. One that spins starts at any angle.

  // A flat shape faces the camera; a solid one tumbles and is lit. With none, a soft dot.
  MeshPtr shape;
  bool solid = false;
  Blend blend = Blend::kAlpha;
  std::vector<engine::Color> colors{engine::kWhite};  // Each takes one of these.
  Range size = 0.2f;
  float end_size = 1;  // As a part of the first.
  // Parts of the lifetime. A solid particle grows and shrinks where a flat one fades.
  float fade_in = 0.1f;
  float fade_out = 0.4f;
};

// Starts afresh whenever it is enabled, and runs on game time.
class Particles : public Drawable {
 public:
  explicit Particles(Emitter emitter = {}) : emitter(std::move(emitter)) {}

  void Restart();
  // Those already born live on.
  void StopEmitting() { emitting_ = false; }
  // None is alive and no more will come.
  bool Finished() const { return !emitting_ && alive_.empty(); }
  int Count() const { return static_cast<int>(alive_.size()); }
  // The longest that one lives.
  engine::Seconds StartLifetime() const { return engine::Seconds(emitter.lifetime.high); }

  void Submit(ScenePass& pass) const override;

  Emitter emitter;

 private:
  struct Particle {
    engine::Vec3 position;
    engine::Vec3 velocity;
    engine::Vec3 axis;
    engine::Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnEnable() override { Restart(); }
  void OnLateUpdate() override;

  void Advance(float delta);
  void Emit();

  std::vector<Particle> alive_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool fresh_ = false;
};

}  // namespace render
