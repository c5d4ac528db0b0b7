/*
 * Runs timed changes of nodes. A public call wraps its setter in a RunningTween and hands it to
 * the current stage's Tweens, where Add begins it at once or leaves it waiting for its delay, and
 * Step advances what is due. A tween begins by stopping its older rivals and only then reads its
 * starting value. Stopped tweens are merely marked, and erased at the end of Step, so that
 * callbacks may add or stop tweens meanwhile.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/stage.h"

namespace motion {
namespace {

using engine::Node;
using engine::Quat;
using engine::Seconds;
using engine::Vec3;

using Apply = std::function<void(float)>;

struct RunningTween {
  engine::Handle<Node> node;
  std::string kind;
  // Reads the starting value when the delay is over.
  std::function<Apply()> begin;
  Ease ease = Ease::kLinear;
  bool ends_where_it_began = false;
  float length = 0;
  double starts_at = 0;
  Options options;
  Apply apply;
  bool over = false;

  void Stop() {
    // The exchange makes a second call do nothing. A tween still waiting has no `apply` yet, and
    // so nothing to put back.
    if (!std::exchange(over, true) && apply && ends_where_it_began) apply(1);
  }
};

class Tweens {
 public:
  static Tweens& Current() { return engine::Stage::Current().Shared<Tweens>(); }

  void Add(RunningTween tween, Seconds time, Options options) {
    tween.ease = options.ease.value_or(tween.ease);
    tween.length = time.count();
    tween.starts_at = engine::Time().Now(options.timeline) + options.delay.count();
    tween.options = std::move(options);
    // Each tween has its own allocation, so a reference to it holds when a callback adds another
    // and the vector grows.
    auto& added = *tweens_.emplace_back(std::make_unique<RunningTween>(std::move(tween)));
    // Without a delay the starting value is read now, though the first change still waits for
    // Step.
    if (added.options.delay <= 0s) Begin(added);
  }

  void Stop(const Node& node) {
    for (const auto& tween : tweens_) {
      if (tween->node.get() == &node) tween->Stop();
    }
  }

  bool Any(const Node& node) const {
    return std::ranges::any_of(
        tweens_, [&](auto& tween) { return !tween->over && tween->node.get() == &node; });
  }

  void Step() {
    // The count is taken beforehand, so tweens added by callbacks get their first step next time.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
      RunningTween& tween = *tweens_[i];
      // The setters hold a plain reference to the node, so a node that is gone must be caught
      // here.
      if (tween.over || !tween.node) continue;
      if (!base::Guarded("A tween", [&] { Advance(tween); })) tween.over = true;
    }
    std::erase_if(tweens_, [](auto& tween) { return tween->over || !tween->node; });
  }

 private:
  // Ends the older tweens of the same kind, also those still waiting, so that the newer one wins.
  void Begin(RunningTween& tween) {
    // The list is in order of adding, so the search ends at the tween itself and spares those
    // added later. A move waiting for 2 s is dropped by an undelayed move added after it.
    for (const auto& older : tweens_) {
      if (older.get() == &tween) break;
      if (older->node == tween.node && older->kind == tween.kind) older->Stop();
    }
    // This must follow the stops: a replaced shake has put the node back by then, so its jolt is
    // not taken for the resting place.
    tween.apply = tween.begin();
  }

  void Advance(RunningTween& tween) {
    const auto& time = engine::Time();
    const auto timeline = tween.options.timeline;
    if (!time.Reached(tween.starts_at, timeline)) return;
    if (!tween.apply) Begin(tween);
    // Set before the calls below, so IsTweening no longer counts this tween in its last `apply` or
    // in on_done.
    tween.over = time.Reached(tween.starts_at + tween.length, timeline);
    const auto elapsed = static_cast<float>(time.Now(timeline) - tween.starts_at);
    // With a start at 2 and a length of 0.5, time 2.3 gives the curve 0.6. A length of 0 is over
    // on its first step, so it is never divided by.
    tween.apply(tween.over ? 1 : Eased(tween.ease, elapsed / tween.length));
    if (tween.over && tween.options.on_done) tween.options.on_done();
  }

  std::vector<std::unique_ptr<RunningTween>> tweens_;
};

// Weighted this way, t = 1 gives exactly `to`, which from + (to - from) * t may miss by rounding.
Vec3 Between(Vec3 from, Vec3 to, float t) { return from * (1 - t) + to * t; }
Quat Between(Quat from, Quat to, float t) { return engine::Slerp(from, to, t); }

// Takes one property of a node to `target`.
template <class T>
RunningTween Towards(Node& node, const char* kind, Ease ease, T (Node::*get)() const,
                     Node& (Node::*set)(T), T target) {
  const auto begin = [&node, get, set, target]() -> Apply {
    return [&node, set, target, from = (node.*get)()](float t) {
      (node.*set)(Between(from, target, t));
    };
  };
  return {.node = node, .kind = kind, .begin = begin, .ease = ease};
}

// Adds a passing `offset` to one property. When something else sets the property meanwhile, that
// becomes the value to return to.
RunningTween Wobble(Node& node, const char* kind, Vec3 (Node::*get)() const,
                    Node& (Node::*set)(Vec3), std::function<Vec3(float)> offset) {
  const auto begin = [&node, get, set, offset]() -> Apply {
    return [&node, get, set, offset, rest = (node.*get)(), shown = (node.*get)()](float t) mutable {
      // With a rest of 1 and 1.2 shown, finding 3 means that something else set it, and the offset
      // now goes on top of 3.
      if ((node.*get)() != shown) rest = (node.*get)();
      shown = t < 1 ? rest + offset(t) : rest;
      (node.*set)(shown);
    };
  };
  return {.node = node, .kind = kind, .begin = begin, .ends_where_it_began = true};
}

}  // namespace

void MoveTo(Node& node, Vec3 position, Seconds time, Options options) {
  Tweens::Current().Add(
      Towards(node, "move", Ease::kLinear, &Node::Position, &Node::SetPosition, position), time,
      std::move(options));
}

void MoveLocalTo(Node& node, Vec3 position, Seconds time, Options options) {
  // Shares its kind with MoveTo, as both write the node's position, so the newer replaces the
  // older.
  Tweens::Current().Add(
      Towards(node, "move", Ease::kLinear, &Node::LocalPosition, &Node::SetLocalPosition, position),
      time, std::move(options));
}

void RotateTo(Node& node, Quat rotation, Seconds time, Options options) {
  Tweens::Current().Add(
      Towards(node, "rotate", Ease::kOutExpo, &Node::Rotation, &Node::SetRotation, rotation), time,
      std::move(options));
}

void RotateLocalTo(Node& node, Quat rotation, Seconds time, Options options) {
  Tweens::Current().Add(Towards(node, "rotate", Ease::kOutExpo, &Node::LocalRotation,
                                &Node::SetLocalRotation, rotation),
                        time, std::move(options));
}

void ScaleTo(Node& node, Vec3 scale, Seconds time, Options options) {
  Tweens::Current().Add(
      Towards<Vec3>(node, "scale", Ease::kOutExpo, &Node::Scale, &Node::SetScale, scale), time,
      std::move(options));
}

void FadeTo(Node& node, float opacity, Seconds time, Options options) {
  const auto begin = [&node, opacity]() -> Apply {
    return [&node, opacity, from = node.opacity](float t) {
      node.opacity = std::lerp(from, opacity, t);
    };
  };
  Tweens::Current().Add({.node = node, .kind = "fade", .begin = begin}, time, std::move(options));
}

void PunchScale(Node& node, Vec3 amount, Seconds time, Options options) {
  constexpr float kSwings = 5;
  const auto offset = [amount](float t) {
    // Five half swings to alternating sides, dying away: at t = 0.1 the sine is 1 and the power
    // 0.729, which adds 73% of `amount`.
    return amount * std::sin(t * kSwings * engine::kPi) * std::pow(1 - t, 3.f);
  };
  Tweens::Current().Add(Wobble(node, "punch", &Node::Scale, &Node::SetScale, offset), time,
                        std::move(options));
}

void ShakePosition(Node& node, Vec3 amount, Seconds time, Options options) {
  // A new jolt only when time has passed, so that it holds still at time scale 0.
  const auto offset = [amount, jolted_at = 0.f, jolt = Vec3(0)](float t) mutable {
    const auto chance = [] { return base::RandomFloat(-1, 1); };
    if (std::exchange(jolted_at, t) != t) jolt = Vec3(chance(), chance(), chance());
    return amount * jolt * (1 - t);
  };
  Tweens::Current().Add(
      Wobble(node, "shake", &Node::LocalPosition, &Node::SetLocalPosition, offset), time,
      std::move(options));
}

void Tween(Node& node, std::string kind, Seconds time, Apply apply, Options options) {
  // The caller's function is used as it is, with no starting value read. A kind of "move" here
  // would compete with MoveTo.
  Tweens::Current().Add({.node = node, .kind = std::move(kind), .begin = [apply] { return apply; }},
                        time, std::move(options));
}

void StopTweens(const Node& node) { Tweens::Current().Stop(node); }

bool IsTweening(const Node& node) { return Tweens::Current().Any(node); }

}  // namespace motion
