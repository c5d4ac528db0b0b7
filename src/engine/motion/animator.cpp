/*
 * Plays named clips that pose nodes relative to how they stood when they were first given a track.
 * Clips refer to parts by index, and all clips share the one list of parts. CrossFade picks the
 * clip and notes the pose each part shows; Advance then works out the phase, from 0 to 1, and
 * blends from the noted pose to the clip's. A part that the clip has no track for goes to the
 * default pose.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "base/log.h"

namespace motion {
namespace {

// Unclamped, so that an ease may overshoot.
Pose Blend(const Pose& from, const Pose& to, float t) {
  return {glm::mix(from.shift, to.shift, t), glm::mix(from.turn, to.turn, t),
          glm::mix(from.scale, to.scale, t), std::lerp(from.opacity, to.opacity, t)};
}

// The same pose with no whole turns in it, so that a fade does not wind them back.
Pose Unwound(Pose pose) {
  // A turn of 350 becomes -10 and one of 720 becomes 0, so a fade to 0 takes the short way.
  for (int axis = 0; axis < 3; ++axis) pose.turn[axis] = std::remainder(pose.turn[axis], 360.f);
  return pose;
}

}  // namespace

// The keys must be in ascending order of phase, as the search is binary. Before the first key its
// pose holds, and after the last key that one's. With keys at 0 and 0.5, phase 0.25 gives t = 0.5,
// eased as the later key says.
Track Keys(std::vector<Key> keys) {
  return [keys = std::move(keys)](float phase) {
    const auto next = std::ranges::upper_bound(keys, phase, {}, &Key::phase);
    if (next == keys.begin()) return keys.empty() ? Pose{} : next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // Never divides by zero: the search puts last at or before the phase and next strictly after
    // it. Two keys at one phase make a jump.
    const float t = (phase - last.phase) / (next->phase - last.phase);
    return Blend(last.pose, next->pose, Eased(next->ease, t));
  };
}

Animator::Clip& Animator::Clip::Move(engine::Node& part, Track track) {
  tracks_[animator_->IndexOf(part)] = std::move(track);
  return *this;
}

Animator::Clip& Animator::Clip::Also(std::function<void(float)> apply) {
  extras_.push_back(std::move(apply));
  return *this;
}

void Animator::Part::Show(const Pose& pose) {
  shown = pose;
  // A part whose node is gone stays in the list, because removing it would shift the indices that
  // the clips hold.
  if (!node) return;
  node->SetLocalPosition(rest_position + pose.shift)
      .SetLocalRotation(rest_rotation * engine::Euler(pose.turn))
      .SetScale(rest_scale * pose.scale);
  node->opacity = rest_opacity * pose.opacity;
}

Animator::Clip& Animator::AddClip(std::string name, engine::Seconds length, Wrap wrap) {
  Clip& clip = clips_[std::move(name)];
  clip.animator_ = this;
  clip.length_ = length.count();
  clip.wrap_ = wrap;
  return clip;
}

engine::Seconds Animator::Length(const std::string& name) const {
  return engine::Seconds(HasClip(name) ? clips_.at(name).length_ : 0);
}

void Animator::SetSpeed(const std::string& name, float speed) {
  if (HasClip(name)) clips_.at(name).speed_ = speed;
}

void Animator::CrossFade(const std::string& name, engine::Seconds fade) {
  if (IsPlaying(name)) return;
  if (!HasClip(name)) return base::LogWarning("\"{}\" has no clip \"{}\"", node().name, name);
  current_ = &clips_.at(name);
  current_name_ = name;
  playing_ = true;
  position_ = fade_elapsed_ = 0;
  fade_length_ = fade.count();
  // Taken from what is shown now, so a fade that interrupts another goes on without a jump.
  for (Part& part : parts_) part.fading_from = Unwound(part.shown);
  // Shows the start at once instead of at the next update. With a fade of 0 the weight is already
  // 1.
  Advance(0);
}

void Animator::Stop() {
  playing_ = false;
  if (!std::exchange(current_, nullptr)) return;
  for (Part& part : parts_) part.Show({});
}

void Animator::OnEnable() {
  if (play_on_enable && !playing_ && !default_clip.empty()) Play();
}

void Animator::OnLateUpdate() {
  const auto& time = engine::Time();
  if (playing_) Advance(timeline == engine::Timeline::kGame ? time.delta : time.real_delta);
}

std::size_t Animator::IndexOf(engine::Node& part) {
  const auto found = std::ranges::find(parts_, engine::Handle(part), &Part::node);
  if (found != parts_.end()) return found - parts_.begin();
  // The rest pose is taken once, here, so a node must be in its place before its first Move.
  parts_.push_back({part, part.LocalPosition(), part.LocalRotation(), part.Scale(), part.opacity});
  return parts_.size() - 1;
}

void Animator::Advance(float delta) {
  const Clip& clip = *current_;
  position_ += delta * clip.speed_;
  // The fade runs at its own pace, whatever the clip's speed.
  fade_elapsed_ += delta;
  if (clip.wrap_ == Wrap::kLoop) {
    position_ = std::fmod(position_, clip.length_);
  } else if (position_ >= clip.length_) {
    // The phase and the weight below then become 1, so the clip ends exactly on its last pose,
    // even if the fade was longer than the clip.
    playing_ = false;
  }

  const float phase = playing_ ? engine::Clamp01(position_ / clip.length_) : 1;
  const float weight = playing_ && fade_elapsed_ < fade_length_ ? fade_elapsed_ / fade_length_ : 1;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const auto track = clip.tracks_.find(i);
    const Pose pose = track == clip.tracks_.end() ? Pose{} : track->second(phase);
    parts_[i].Show(Blend(parts_[i].fading_from, pose, weight));
  }
  // These get the bare phase, without the fade's weight, after the parts have been posed.
  for (const auto& apply : clip.extras_) apply(phase);
}

}  // namespace motion
