// The one bridge from the network's threads to the main thread.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "hub/callback_messages.h"

namespace hub {

// One result, ready to be handled.
struct JabberEvent {
  CallbackMessages message;
  // Owns its payload. An event without a handler is dropped when its turn comes.
  std::function<void()> handler;
};

// First in, first out. Safe from any thread.
class CallbackQueue {
 public:
  void BeginInvoke(JabberEvent event);
  // Handles the oldest event, if there is one. The lock is not held meanwhile, so a handler may
  // wait for a thread that is adding to the queue. If it throws, its event is still used up.
  void DispatchNext();

  std::size_t Size() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<JabberEvent> events_;
};

}  // namespace hub
