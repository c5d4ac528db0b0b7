/*
 * Runs the world frame by frame. New components wait in unstarted_ until StartPending gives them
 * OnStart and moves them to stepping_, which RunStep walks for each kind of update. What is to be
 * destroyed waits in the two doomed lists until the updates are over, and a change of scene comes
 * after that, so the updates do not have nodes destroyed under them.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.f / 3;
constexpr float kSmoothing = 0.2f;

}  // namespace

const FrameTime& Time() { return Stage::Current().time_; }
float TimeScale() { return Stage::Current().time_scale_; }
void SetTimeScale(float scale) { Stage::Current().time_scale_ = std::max(scale, 0.f); }
InputState& Input() { return Stage::Current().input_; }
SceneLoader& Scenes() { return Stage::Current().scenes_; }
Node& SceneRoot() { return *Stage::Current().scene_; }
Node& KeptRoot() { return *Stage::Current().kept_; }

Stage::Stage() = default;

Stage::~Stage() { Shutdown(); }

void Stage::Step(Seconds elapsed) {
  AdvanceTime(std::clamp(elapsed.count(), 0.f, kLongestFrame));
  input_.BeginFrame();
  StartPending();
  base::Guarded("Input", [&] { InputReady.Raise(); });

  // With 0.01 owed and a delta of 0.035, two steps run and 0.005 is carried over.
  for (fixed_time_owed_ += time_.delta; fixed_time_owed_ >= kFixedDelta;) {
    fixed_time_owed_ -= kFixedDelta;
    RunStep(Component::kFixedUpdate, &Component::OnFixedUpdate);
  }
  RunStep(Component::kUpdate, &Component::OnUpdate);
  base::Guarded("Animation", [&] { animate_.Raise(); });
  scheduler_.Step();
  RunStep(Component::kLateUpdate, &Component::OnLateUpdate);

  // The fade steps first: when it reaches full cover it calls Load, and the scene then changes in
  // this same frame, behind the cover.
  scenes_.StepFade(time_.delta);
  DestroyDoomed();
  if (scenes_.wanted_) ChangeScene();
  StartPending();
  std::erase_if(stepping_, [](auto& component) { return !component || !component->steps_; });
  base::Guarded("The end of the frame", [&] { FrameEnded.Raise(); });
}

void Stage::AdvanceTime(float elapsed) {
  // The first frame has nothing to blend with. Later ones move a fifth of the way: from 0.010, an
  // elapsed 0.020 gives 0.012. The average is kept in real time and scaled afterwards, so a new
  // time scale counts at once.
  smooth_real_delta_ = time_.frame == 0 ? elapsed : Lerp(smooth_real_delta_, elapsed, kSmoothing);
  ++time_.frame;
  time_.real_delta = elapsed;
  time_.real_now += elapsed;
  time_.delta = elapsed * time_scale_;
  time_.now += time_.delta;
  time_.smooth_delta = smooth_real_delta_ * time_scale_;
}

void Stage::StartPending() {
  // OnStart may queue further components, which this indexed loop still reaches.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    stepping_.emplace_back(component);
    component->Guarded([component] { component->OnStart(); });
  }
  unstarted_.clear();
}

void Stage::RunStep(Component::Step step, void (Component::*callback)()) {
  // This comes before the loop because it grows stepping_. It also gives whatever the previous
  // step created its OnStart before its first update.
  StartPending();
  for (const auto& handle : stepping_) {
    Component* component = handle.get();
    if (!component || !component->running_ || !(component->steps_ & step)) continue;
    component->Guarded([&] { (component->*callback)(); });
  }
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  TellActive([paused](Component& component) { component.OnPause(paused); });
}

void Stage::TellActive(const std::function<void(Component&)>& tell) {
  for (Component* component : root_.ComponentsOfBranch()) {
    if (!component->created_ || component->finished_ || !component->node().Active()) continue;
    component->Guarded([&] { tell(*component); });
  }
}

void Stage::Shutdown() {
  if (root_.doomed_) return;
  TellActive([](Component& component) { component.OnQuit(); });
  root_.doomed_ = true;
  // The scene goes first, since it leans on what is kept. Nothing is freed until all have ended.
  for (Node* branch : {scene_, kept_, &root_}) {
    for (Component* component : branch->ComponentsOfBranch()) component->Finish();
  }
  root_.ExpireBranch();
  scene_->children_.clear();
  kept_->children_.clear();
}

void Stage::DestroyDoomed() {
  // Whatever OnDestroy dooms goes in the same frame.
  for (std::size_t i = 0; i < doomed_nodes_.size(); ++i) {
    // Copied, because a callback may doom more nodes and so move the list's storage.
    const auto [node, due] = doomed_nodes_[i];
    if (node && time_.Reached(due, Timeline::kGame)) DestroyNow(*node);
  }
  std::erase_if(doomed_nodes_, [](const Doom& doom) { return !doom.node; });

  // The list is taken out first: a component doomed during Finish goes into the new list and waits
  // for the next call.
  for (const auto& handle : std::exchange(doomed_components_, {})) {
    Component* component = handle.get();
    if (!component) continue;
    component->Finish();
    component->Expire();
    std::erase_if(component->node().components_, [&](auto& c) { return c.get() == component; });
  }
}

void Stage::DestroyNow(Node& node) {
  node.doomed_ = true;
  // A callback may move nodes into the branch, and those must end too.
  for (bool ended_any = true; ended_any;) {
    ended_any = false;
    for (Component* component : node.ComponentsOfBranch()) {
      // Earlier callbacks may have moved this one's node out of the branch, and then it lives on.
      if (component->finished_ || !component->node().IsWithin(node)) continue;
      component->Finish();
      ended_any = true;
    }
  }
  node.ExpireBranch();
  node.Detach();
}

void Stage::ChangeScene() {
  // Both are taken before any callback runs, so a scene asked for by the old or the new one gets a
  // Loading of its own and changes at the end of the next frame.
  const int index = *std::exchange(scenes_.wanted_, std::nullopt);
  const auto loading = std::exchange(scenes_.loading_, {});
  DestroyNow(*scene_);

  scenes_.active_ = index;
  const Template& source = scenes_.scenes_[index];
  scene_ = &root_.AddInactiveChild(source.name);
  base::Guarded("Building the scene", [&] { source.build(*scene_); });
  scene_->SetActive(true);
  StartPending();
  DestroyDoomed();
  *loading.done_ = true;
}

}  // namespace engine
