// Changes a node over time. Tweens of different kinds run side by side; a new one takes over from
// the node's tweens of its own kind when its delay is over. They go on while the node is inactive.
#pragma once

#include <functional>
#include <optional>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace motion {

struct Options {
  // Unless given: linear for moves, fades and plain values, kOutExpo for turns and scaling.
  std::optional<Ease> ease;
  engine::Seconds delay = 0s;
  engine::Timeline timeline = engine::Timeline::kGame;
  // Not called for a tween that is stopped or replaced.
  std::function<void()> on_done;
};

void MoveTo(engine::Node& node, engine::Vec3 position, engine::Seconds time, Options options = {});
void MoveLocalTo(engine::Node& node, engine::Vec3 position, engine::Seconds time,
                 Options options = {});
// Along the shorter arc.
void RotateTo(engine::Node& node, engine::Quat rotation, engine::Seconds time,
              Options options = {});
void RotateLocalTo(engine::Node& node, engine::Quat rotation, engine::Seconds time,
                   Options options = {});
void ScaleTo(engine::Node& node, engine::Vec3 scale, engine::Seconds time, Options options = {});
void FadeTo(engine::Node& node, float opacity, engine::Seconds time, Options options = {});

inline void FadeTo(engine::Component& component, float opacity, engine::Seconds time,
                   Options options = {}) {
  FadeTo(component.node(), opacity, time, std::move(options));
}

// These two leave the node as they found it, also when stopped or replaced.
void PunchScale(engine::Node& node, engine::Vec3 amount, engine::Seconds time,
                Options options = {});
void ShakePosition(engine::Node& node, engine::Vec3 amount, engine::Seconds time,
                   Options options = {});

// Any other change: `apply` gets the eased part of the way, ending on exactly 1, for as long as
// `node` lives. `kind` names what it changes.
void Tween(engine::Node& node, std::string kind, engine::Seconds time,
           std::function<void(float)> apply, Options options = {});

void StopTweens(const engine::Node& node);
bool IsTweening(const engine::Node& node);

}  // namespace motion
