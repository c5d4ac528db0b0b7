#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace xmpp {

// A flag that one thread sleeps on and any other sets. It stays set until reset: the sleeper resets
// it, looks for work and then waits, so work that arrives after the look is never missed.
class WakeEvent {
 public:
  void Set() {
    {
      const std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }

  void Reset() {
    const std::lock_guard lock(mutex_);
    set_ = false;
  }

  // A negative limit waits for ever.
  void Wait(int limit_ms = -1) {
    std::unique_lock lock(mutex_);
    const auto is_set = [this] { return set_; };
    if (limit_ms < 0) {
      changed_.wait(lock, is_set);
    } else {
      changed_.wait_for(lock, std::chrono::milliseconds(limit_ms), is_set);
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = true;
};

}  // namespace xmpp
