// Timed routines: coroutines that a component starts and owns.
//
//   engine::Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       lamp->SetActive(!lamp->ActiveSelf());
//       co_await engine::Wait(0.5s);
//     }
//     co_await FadeOut();  // Another routine, run to its end as a part of this one.
//   }
//
// Take arguments by value, and never make a capturing lambda a coroutine. Stopping a routine
// destroys its local variables, so a guard object is the way to clean up on every way out.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/time.h"

namespace engine {

struct RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Goes on after `time`, and never before the next frame.
class [[nodiscard]] Wait : public std::suspend_always {
 public:
  explicit Wait(Seconds time, Timeline timeline = Timeline::kGame)
      : time_(time), timeline_(timeline) {}
  explicit Wait(float seconds) : Wait(Seconds(seconds)) {}

  void await_suspend(Routine::Frame frame) const;

 private:
  Seconds time_;
  Timeline timeline_;
};

// Goes on in the next frame, also at time scale 0. Poll with it: while (!done) co_await ...
inline Wait NextFrame() { return Wait(0s); }

// Names one started routine, so that it can be stopped or replaced.
class RoutineSlot {
 public:
  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Scheduler;

  std::weak_ptr<RunningRoutine> run_;
};

}  // namespace engine
