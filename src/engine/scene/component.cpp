/*
 * Carries a component through its life: Create admits it, Refresh switches it on and off, and
 * Finish ends it for good. Refresh derives the running state from several flags and calls the
 * hooks only when that state changes. Timers, routines, removals and pending starts are handed to
 * the current stage.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/stage.h"

namespace engine {

void ThrowEmptyHandle() { throw std::logic_error("followed an empty handle"); }

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() {
  // A second call must not queue the component twice. It keeps running for now, as Refresh does
  // not look at `removed_`.
  if (std::exchange(removed_, true)) return;
  Stage::Current().doomed_components_.push_back(this);
}

RoutineSlot Component::StartRoutine(Routine routine) {
  RoutineSlot slot;
  Restart(slot, std::move(routine));
  return slot;
}

void Component::Restart(RoutineSlot& slot, Routine routine) {
  // The old routine stops even when the new one is then refused. Only the node's activity counts
  // here, not `enabled_`.
  slot.Stop();
  if (!node_->Active() || finished_) {
    base::LogInfo("No routine starts on \"{}\": it is inactive", node_->name);
    return;
  }
  has_run_routines_ = true;
  Stage::Current().scheduler_.Start(*this, std::move(routine), slot);
}

void Component::StopAllRoutines() {
  if (has_run_routines_) Stage::Current().scheduler_.StopRoutines(*this);
}

void Component::Invoke(std::string name, Seconds delay, std::function<void()> callback,
                       Timeline timeline) {
  Stage::Current().scheduler_.Add({.owner = this,
                                   .name = std::move(name),
                                   .callback = std::move(callback),
                                   .due = Time().Now(timeline) + delay.count(),
                                   .timeline = timeline,
                                   .made_in_frame = Time().frame});
}

void Component::InvokeRepeating(std::string name, Seconds delay, Seconds period,
                                std::function<void()> callback) {
  Stage::Current().scheduler_.Add({.owner = this,
                                   .name = std::move(name),
                                   .callback = std::move(callback),
                                   .due = Time().now + delay.count(),
                                   .period = period.count(),
                                   .made_in_frame = Time().frame});
}

void Component::CancelInvoke(std::string_view name) {
  Stage::Current().scheduler_.Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return Stage::Current().scheduler_.IsPending(*this, name);
}

void Component::Guarded(const std::function<void()>& callback) const {
  try {
    callback();
  } catch (...) {
    // The exception ends here, so the caller carries on: a component whose OnCreate throws still
    // counts as created.
    base::LogCurrentException(base::TypeName(typeid(*this)) + " on \"" + node_->name + "\"");
  }
}

void Component::Create() {
  if (created_ || removed_ || finished_) return;
  if (!node_->Active() || node_->Doomed() || !Admit()) return;
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
  const bool should_run = created_ && enabled_ && !finished_ && node_->Active();
  if (should_run == running_) return;
  // Set before the hooks, so that a hook which calls SetEnabled compares against the new state. An
  // OnEnable that disables its component thus gets its OnDisable at once, nested inside.
  running_ = should_run;
  OnRunningChanged(running_);
  if (running_) {
    if (!started_) Stage::Current().unstarted_.push_back(this);
    Guarded([this] { OnEnable(); });
  } else {
    while_enabled_.Clear();
    Guarded([this] { OnDisable(); });
  }
}

void Component::Finish() {
  // Set first, so that the Refresh below finds that it should not run and calls OnDisable if it
  // was running. OnDisable therefore comes before OnDestroy.
  if (std::exchange(finished_, true)) return;
  StopAllRoutines();
  Refresh();
  // Refresh clears this only when the component was running, and OnDisable may have added to it
  // since.
  while_enabled_.Clear();
  for_life_.Clear();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
