// Named clips that move a model's parts. A clip is a function of its phase, from 0 to 1:
//
//   animator.AddClip("run", 0.5s, Wrap::kLoop)
//       .Move(leg, [](float t) { return Pose{.turn = {40 * Wave(t), 0, 0}}; })
//       .Move(body, Keys({{0, {}}, {0.5f, {.shift = {0, 0.1f, 0}}}, {1, {}}}));
#pragma once

#include <cmath>
#include <functional>
#include <map>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace motion {

// How a part differs from its rest: where it stood when a clip first named it.
struct Pose {
  engine::Vec3 shift{0};
  engine::Vec3 turn{0};  // Euler degrees, about the part's own axes.
  engine::Vec3 scale{1};
  float opacity = 1;
};

using Track = std::function<Pose(float phase)>;

struct Key {
  float phase = 0;
  Pose pose;
  Ease ease = Ease::kInOutSine;  // Of the way to this key.
};

// A track through `keys`, which are in order.
Track Keys(std::vector<Key> keys);

// One swing from 0 through 1 and -1 as `phase` goes from 0 to 1.
inline float Wave(float phase) { return std::sin(phase * 2 * engine::kPi); }

// A clip that plays once holds its last pose.
enum class Wrap { kOnce, kLoop };

class Animator : public engine::Component {
 public:
  class Clip {
   public:
    Clip& Move(engine::Node& part, Track track);
    // For whatever else the clip changes; called with the phase in every frame that it plays.
    Clip& Also(std::function<void(float phase)> apply);

   private:
    friend class Animator;

    Animator* animator_ = nullptr;
    float length_ = 0;
    float speed_ = 1;
    Wrap wrap_ = Wrap::kOnce;
    std::map<std::size_t, Track> tracks_;  // By part.
    std::vector<std::function<void(float)>> extras_;
  };

  static constexpr engine::Seconds kUsualFade{0.2f};

  Clip& AddClip(std::string name, engine::Seconds length, Wrap wrap = Wrap::kOnce);
  bool HasClip(const std::string& name) const { return clips_.contains(name); }
  // At speed 1; 0 for an unknown clip.
  engine::Seconds Length(const std::string& name) const;
  void SetSpeed(const std::string& name, float speed);

  // Neither restarts a clip that is playing. An unknown name is logged.
  void Play(const std::string& name) { CrossFade(name, 0s); }
  void CrossFade(const std::string& name, engine::Seconds fade = kUsualFade);
  void Play() { Play(default_clip); }
  // Puts every part back at rest. Deactivating the node does so too.
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_name_ == name; }

  std::string default_clip;
  bool play_on_enable = true;  // The default clip, if there is one.
  engine::Timeline timeline = engine::Timeline::kGame;

 private:
  struct Part {
    engine::Handle<engine::Node> node;
    engine::Vec3 rest_position;
    engine::Quat rest_rotation;
    engine::Vec3 rest_scale;
    float rest_opacity = 1;
    Pose shown;
    Pose fading_from;

    void Show(const Pose& pose);
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

  std::size_t IndexOf(engine::Node& part);
  void Advance(float delta);

  std::map<std::string, Clip> clips_;
  std::vector<Part> parts_;
  Clip* current_ = nullptr;
  std::string current_name_;
  bool playing_ = false;
  float position_ = 0;
  float fade_length_ = 0;
  float fade_elapsed_ = 0;
};

}  // namespace motion
