/*
 * Keeps subscribers as slots in a list that the signal owns. A Subscription points weakly to its
 * slot, and the slot weakly to the list, so either side may go first. The mutex guards the list
 * alone and is free while handlers run.
 */
#include "base/signal.h"

#include <atomic>
#include <mutex>

namespace base {
namespace detail {

struct Slot {
  SignalCore::Handler handler;
  std::weak_ptr<SlotList> list;
  std::atomic<bool> live = true;
};

struct SlotList {
  std::mutex mutex;
  std::vector<std::shared_ptr<Slot>> slots;
};

SignalCore::SignalCore() : slots_(std::make_shared<SlotList>()) {}

SignalCore::~SignalCore() { Clear(); }

std::weak_ptr<Slot> SignalCore::Add(Handler handler) {
  auto slot = std::make_shared<Slot>();
  slot->handler = std::move(handler);
  slot->list = slots_;
  const std::lock_guard lock(slots_->mutex);
  slots_->slots.push_back(slot);
  return slot;
}

void SignalCore::Raise(const void* arguments) const {
  std::vector<std::shared_ptr<Slot>> snapshot;
  {
    const std::lock_guard lock(slots_->mutex);
    snapshot = slots_->slots;
  }
  // From here on the signal itself may be gone.
  for (const auto& slot : snapshot) {
    // Skips a subscriber that an earlier handler has just ended; one added during this raise waits
    // for the next.
    if (slot->live) slot->handler(arguments);
  }
}

void SignalCore::Clear() {
  // Outlives the lock, so a handler whose captures end a subscription to this signal as they are
  // destroyed does not deadlock.
  std::vector<std::shared_ptr<Slot>> dropped;
  {
    const std::lock_guard lock(slots_->mutex);
    dropped.swap(slots_->slots);
  }
  for (const auto& slot : dropped) slot->live = false;
}

bool SignalCore::Empty() const {
  const std::lock_guard lock(slots_->mutex);
  return slots_->slots.empty();
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
  // Held past the unlock below, so the handler is not destroyed under the mutex.
  const auto slot = std::exchange(slot_, {}).lock();
  if (!slot) return;
  slot->live = false;
  if (const auto list = slot->list.lock()) {
    const std::lock_guard lock(list->mutex);
    std::erase(list->slots, slot);
  }
}

Subscription::operator bool() const {
  const auto slot = slot_.lock();
  return slot && slot->live;
}

Subscriptions& Subscriptions::operator+=(Subscription subscription) {
  held_.push_back(std::move(subscription));
  return *this;
}

// Empties held_ before the old subscriptions end.
void Subscriptions::Clear() { std::exchange(held_, {}); }

}  // namespace base
