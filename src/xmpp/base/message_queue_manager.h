#pragma once

#include <mutex>
#include <vector>

#include "base/signal.h"

namespace xmpp {

class MessageHandler;
class MessageQueue;

// Knows every living queue, and wakes them all when the clock that times their delays has jumped.
class MessageQueueManager {
 public:
  static MessageQueueManager& Instance();

  void Add(MessageQueue& queue);
  void Remove(MessageQueue& queue);
  // Drops the messages posted to `handler`, from every queue.
  void Clear(MessageHandler* handler);

 private:
  MessageQueueManager();

  void WakeAll();

  std::mutex mutex_;
  std::vector<MessageQueue*> queues_;
  base::Subscription clock_jumped_;
};

}  // namespace xmpp
