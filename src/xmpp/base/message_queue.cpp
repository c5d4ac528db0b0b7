/*
 * Keeps ready messages in a line and delayed ones sorted by time, and hands them to the thread
 * that calls Get. Post, PostDelayed and Stop change the state first and set the wake event second;
 * Get resets the event first and looks second, so a change between its look and its sleep still
 * wakes it.
 */
#include "xmpp/base/message_queue.h"

#include <algorithm>

#include "base/clock.h"
#include "xmpp/base/message_queue_manager.h"
#include "xmpp/base/wake_event.h"

namespace xmpp {
namespace {

std::int64_t Now() { return base::Monotonic().count(); }

// kForever is -1, so a plain minimum of -1 and 40 would give -1; this gives 40.
int Sooner(int a, int b) {
  if (a == MessageQueue::kForever) return b;
  return b == MessageQueue::kForever ? a : std::min(a, b);
}

}  // namespace

MessageQueue::MessageQueue() : wake_(std::make_shared<WakeEvent>()) {
  MessageQueueManager::Instance().Add(*this);
}

MessageQueue::~MessageQueue() { MessageQueueManager::Instance().Remove(*this); }

void MessageQueue::Post(MessageHandler* handler, int id, MessagePayload data) {
  {
    const std::lock_guard lock(mutex_);
    ready_.push_back({handler, id, std::move(data)});
  }
  wake_->Set();
}

void MessageQueue::PostDelayed(int delay_ms, MessageHandler* handler, int id, MessagePayload data) {
  const std::int64_t trigger = Now() + delay_ms;
  {
    const std::lock_guard lock(mutex_);
    // The upper bound keeps messages with equal times in order of posting.
    delayed_.insert(std::ranges::upper_bound(delayed_, trigger, {}, &DelayedMessage::trigger),
                    {trigger, {handler, id, std::move(data)}});
  }
  wake_->Set();
}

void MessageQueue::Clear(MessageHandler* handler, int id) {
  // Declared before the lock and so released after it: a payload's destructor may post.
  std::vector<MessagePayload> dropped;
  const auto drop = [&](Message& message) {
    if (!Matches(message, handler, id)) return false;
    dropped.push_back(std::move(message.pdata));
    return true;
  };
  const std::lock_guard lock(mutex_);
  std::erase_if(ready_, drop);
  std::erase_if(delayed_, [&](DelayedMessage& delayed) { return drop(delayed.message); });
}

bool MessageQueue::Get(Message& message, int wait_ms) {
  const std::int64_t start = Now();
  while (true) {
    wake_->Reset();
    ReceiveSends();
    // Read first, so that whatever was posted before a Stop is found below.
    const bool stopping = stopping_;
    while (std::optional<Message> ready = TakeReady()) {
      // The doomed object dies with ready at the end of this turn, on the queue's thread and
      // outside the lock, so its destructor may post.
      if (ready->messageID == MQID_DISPOSE) continue;
      message = std::move(*ready);
      return true;
    }
    if (stopping) return false;

    int remaining = kForever;
    if (wait_ms != kForever) {
      const std::int64_t elapsed = Now() - start;
      // A wait of 0 ends here after one look.
      if (elapsed >= wait_ms) return false;
      remaining = static_cast<int>(wait_ms - elapsed);
    }
    // Sleeps until the caller's time is up or the next delayed message is due, whichever is
    // sooner; waking only leads to another look.
    wake_->Wait(Sooner(remaining, GetDelay()));
  }
}

const Message* MessageQueue::Peek(int wait_ms) {
  Message message;
  if (!Get(message, wait_ms)) return nullptr;
  const std::lock_guard lock(mutex_);
  // Get has taken the message out, so it goes back in front of what was posted since.
  return &ready_.emplace_front(std::move(message));
}

int MessageQueue::GetDelay() const {
  const std::lock_guard lock(mutex_);
  if (!ready_.empty()) return 0;
  if (delayed_.empty()) return kForever;
  return static_cast<int>(std::max<std::int64_t>(0, delayed_.front().trigger - Now()));
}

void MessageQueue::Stop() {
  stopping_ = true;
  wake_->Set();
}

bool MessageQueue::Matches(const Message& message, const MessageHandler* handler, int id) {
  return (!handler || handler == message.phandler) && (id == MQID_ANY || id == message.messageID);
}

std::optional<Message> MessageQueue::TakeReady() {
  const std::lock_guard lock(mutex_);
  // Messages that have fallen due join the back, so those already ready still go out first.
  while (!delayed_.empty() && delayed_.front().trigger <= Now()) {
    ready_.push_back(std::move(delayed_.front().message));
    delayed_.erase(delayed_.begin());
  }
  if (ready_.empty()) return std::nullopt;
  Message message = std::move(ready_.front());
  ready_.pop_front();
  return message;
}

}  // namespace xmpp
