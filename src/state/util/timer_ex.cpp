/*
 * Raises Elapsed at an interval from a thread of the timer's own, so handlers run there and not on
 * the caller's thread. The public methods only change the Schedule, on which that thread sleeps.
 */
#include "state/util/timer_ex.h"

#include <condition_variable>
#include <mutex>
#include <optional>

#include "base/log.h"

namespace state {

class TimerEx::Schedule {
 public:
  explicit Schedule(base::Milliseconds interval) : interval_(interval) {}

  void Start() {
    // Keeps a tick that is already due, where ReStart counts the interval anew.
    Change([&] { due_ = due_.value_or(base::Monotonic() + interval_); });
  }
  void ReStart() {
    Change([&] { due_ = base::Monotonic() + interval_; });
  }
  void Stop() {
    Change([&] { due_.reset(); });
  }
  void Close() {
    Change([&] { closed_ = true; });
  }
  void LookAgain() {
    Change([] {});
  }

  bool IsStarted() {
    const std::lock_guard lock(mutex_);
    return due_.has_value();
  }

  // False once closed. Ticks that were missed are not made up for.
  bool WaitForTick() {
    std::unique_lock lock(mutex_);
    while (!closed_) {
      if (!due_) {
        changed_.wait(lock);
      } else if (const auto now = base::Monotonic(); now < *due_) {
        changed_.wait_for(lock, *due_ - now);
      } else {
        // Counted from now: with a 10 s interval, waking 35 s late gives one tick, and the next 10
        // s later.
        due_ = now + interval_;
        return true;
      }
    }
    return false;
  }

 private:
  template <class F>
  void Change(F change) {
    const std::lock_guard lock(mutex_);
    change();
    // Only the timer's thread ever waits, so waking one is enough.
    changed_.notify_one();
  }

  const base::Milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<base::Milliseconds> due_;
  bool closed_ = false;
};

TimerEx::TimerEx(base::Milliseconds interval)
    : schedule_(std::make_shared<Schedule>(interval)),
      clock_jumped_(
          base::ClockJumped().Subscribe([schedule = schedule_] { schedule->LookAgain(); })),
      thread_([this] {
        while (schedule_->WaitForTick()) base::Guarded("A timer's tick", [&] { Elapsed.Raise(); });
      }) {}

TimerEx::~TimerEx() {
  schedule_->Close();
  // Waits for a running handler, so a handler must not destroy its own timer.
  thread_.join();
}

void TimerEx::Start() { schedule_->Start(); }
void TimerEx::Stop() { schedule_->Stop(); }
void TimerEx::ReStart() { schedule_->ReStart(); }
bool TimerEx::IsStarted() const { return schedule_->IsStarted(); }

}  // namespace state
