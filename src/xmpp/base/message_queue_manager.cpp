/*
 * Lists the living queues, which join in their constructor and leave in their destructor, so that
 * one call can reach them all under one lock.
 */
#include "xmpp/base/message_queue_manager.h"

#include "base/clock.h"
#include "xmpp/base/message_queue.h"
#include "xmpp/base/wake_event.h"

namespace xmpp {

MessageQueueManager& MessageQueueManager::Instance() {
  static MessageQueueManager instance;
  return instance;
}

MessageQueueManager::MessageQueueManager()
    : clock_jumped_(base::ClockJumped().Subscribe(this, &MessageQueueManager::WakeAll)) {}

void MessageQueueManager::Add(MessageQueue& queue) {
  const std::lock_guard lock(mutex_);
  queues_.push_back(&queue);
}

void MessageQueueManager::Remove(MessageQueue& queue) {
  // Waits for a Clear or WakeAll in progress, so neither meets a queue that is gone.
  const std::lock_guard lock(mutex_);
  std::erase(queues_, &queue);
}

void MessageQueueManager::Clear(MessageHandler* handler) {
  const std::lock_guard lock(mutex_);
  // Not the virtual call: a queue stays listed while the class derived from it is being destroyed.
  for (MessageQueue* queue : queues_) queue->MessageQueue::Clear(handler);
}

void MessageQueueManager::WakeAll() {
  const std::lock_guard lock(mutex_);
  // A Get that wakes works out its delay again from the clock.
  for (MessageQueue* queue : queues_) queue->wake_->Set();
}

}  // namespace xmpp
