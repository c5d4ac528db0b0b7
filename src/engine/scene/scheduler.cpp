/*
 * Drives coroutines and delayed calls, once a frame through Step. A started Routine lives in a
 * RunningRoutine, whose waiting handle names the innermost suspended frame; Wait stores there when
 * to go on, and Resume enters that frame directly. What is stopped, cancelled or finished is only
 * marked over and leaves the lists at the end of Step, so callbacks can add and cancel while the
 * lists are walked.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/component.h"

namespace engine {

struct RunningRoutine {
  RunningRoutine(Component& owner, Routine started) : owner(&owner), routine(std::move(started)) {
    // The promise keeps this address, so a RunningRoutine must stay where it was made.
    routine.frame_.promise().run = this;
    waiting = routine.frame_;
  }

  void Resume() {
    executing = true;
    waiting.resume();
    executing = false;
    if (routine.frame_.done()) {
      over = true;
      owner->Guarded([&] { routine.await_resume(); });
    }
    if (over) routine = {};
  }

  void Stop() {
    over = true;
    // A coroutine can't be destroyed while it runs; Resume does it once control is back.
    if (!executing) routine = {};
  }

  Component* owner;  // It stops its routines before it goes.
  Routine routine;
  std::coroutine_handle<> waiting;  // The innermost frame.
  double wake_at = 0;
  Timeline timeline = Timeline::kGame;
  std::int64_t waiting_since_frame = 0;
  bool executing = false;
  bool over = false;
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
  // Control goes straight back to the awaiting routine or, from the outermost one, to Resume.
  const auto caller = frame.promise().caller;
  return caller ? caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // frame_ is changed before the old frame is destroyed at the closing brace. The frame's locals
  // may call Stop again, and then find nothing left to destroy.
  const Routine replaced(std::exchange(frame_, std::exchange(other.frame_, nullptr)));
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  // The inner routine takes over the run, so that a Wait at any depth reaches the same
  // RunningRoutine.
  frame_.promise().run = caller.promise().run;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const {
  RunningRoutine& run = *frame.promise().run;
  run.waiting = frame;
  run.wake_at = Time().Now(timeline_) + time_.count();
  run.timeline = timeline_;
  run.waiting_since_frame = Time().frame;
}

bool RoutineSlot::Running() const {
  const auto run = run_.lock();
  return run && !run->over;
}

void RoutineSlot::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

void Scheduler::Start(Component& owner, Routine routine, RoutineSlot& slot) {
  const auto run = std::make_shared<RunningRoutine>(owner, std::move(routine));
  routines_.push_back(run);
  slot.run_ = run;
  run->Resume();
}

void Scheduler::StopRoutines(const Component& owner) {
  // A routine's locals may start other routines as they go, so the list can grow.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->owner == &owner) routines_[i]->Stop();
  }
}

void Scheduler::Add(Call call) { calls_.push_back(std::make_shared<Call>(std::move(call))); }

namespace {

bool Matches(const Scheduler::Call& call, const Component& owner, std::string_view name) {
  return !call.over && call.owner.get() == &owner && (name.empty() || call.name == name);
}

}  // namespace

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (const auto& call : calls_) call->over |= Matches(*call, owner, name);
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::Step() {
  MakeDueCalls();
  ResumeDueRoutines();
  std::erase_if(calls_, [](auto& call) { return call->over || !call->owner; });
  std::erase_if(routines_, [](auto& run) { return run->over; });
}

void Scheduler::MakeDueCalls() {
  const FrameTime& time = Time();
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    Call& call = *calls_[i];
    if (call.over || !call.owner || call.made_in_frame == time.frame) continue;
    if (!time.Reached(call.due, call.timeline)) continue;
    // Settled before the callback, so that it can cancel its own repetition or see through
    // IsPending that a single call is spent. Counting from due and not from now keeps lateness
    // from adding up: due 1.0 with period 0.5 gives 1.5, even when the call is made at 1.02.
    call.over = call.period <= 0;
    call.due += call.period;
    call.owner->Guarded(call.callback);
  }
}

void Scheduler::ResumeDueRoutines() {
  const FrameTime& time = Time();
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& run = *routines_[i];
    if (run.over || run.waiting_since_frame == time.frame) continue;
    if (time.Reached(run.wake_at, run.timeline)) run.Resume();
  }
}

}  // namespace engine
