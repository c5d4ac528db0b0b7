/*
 * Guards events_ with one mutex and runs each handler after unlocking, so a handler may itself
 * call back into the queue.
 */
#include "hub/callback_queue.h"

#include <utility>

#include "base/log.h"

namespace hub {

void CallbackQueue::BeginInvoke(JabberEvent event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void CallbackQueue::DispatchNext() {
  std::unique_lock lock(mutex_);
  if (events_.empty()) return;
  const JabberEvent event = std::move(events_.front());
  events_.pop_front();
  lock.unlock();

  // The event is already popped, so an empty handler still uses up this turn.
  if (!event.handler) return;
  base::LogInfo("Handling callback {}", static_cast<int>(event.message));
  event.handler();
}

std::size_t CallbackQueue::Size() const {
  const std::lock_guard lock(mutex_);
  return events_.size();
}

void CallbackQueue::Clear() {
  const std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace hub
