// A repeating timer that ticks on a thread of its own, by the monotonic clock.
#pragma once

#include <memory>
#include <thread>

#include "base/clock.h"
#include "base/signal.h"

namespace state {

// Every operation may be called from any thread, a tick included, and none waits for a tick.
class TimerEx {
 public:
  explicit TimerEx(base::Milliseconds interval);
  // Waits for a tick that has begun, so a tick must not destroy its timer.
  ~TimerEx();

  // The first tick comes one interval later. A running timer keeps its pace.
  void Start();
  void Stop();
  // Starts the interval over.
  void ReStart();
  bool IsStarted() const;

  // Raised on the timer's thread.
  base::Signal<> Elapsed;

 private:
  class Schedule;

  // Shared with the subscription, whose last call may still be running when the timer ends.
  std::shared_ptr<Schedule> schedule_;
  base::Subscription clock_jumped_;
  std::thread thread_;
};

}  // namespace state
