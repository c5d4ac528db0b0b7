// A first-in, first-out queue of messages, some of them delayed. Any thread may post and clear;
// one thread gets and dispatches. Delays are in milliseconds of base::Monotonic.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "xmpp/base/message.h"

namespace xmpp {

class WakeEvent;

class MessageQueue {
 public:
  static constexpr int kForever = -1;
  static constexpr int MQID_ANY = -1;
  static constexpr int MQID_DISPOSE = -2;

  MessageQueue();
  virtual ~MessageQueue();

  void Post(MessageHandler* handler, int id = MQID_ANY, MessagePayload data = {});
  // When it falls due the message goes behind those that are ready.
  void PostDelayed(int delay_ms, MessageHandler* handler, int id, MessagePayload data = {});
  // Has `doomed` destroyed on the queue's thread, after the messages now waiting.
  template <class T>
  void Dispose(std::unique_ptr<T> doomed) {
    if (doomed) Post(nullptr, MQID_DISPOSE, MakePayload(std::move(doomed)));
  }
  // Drops the waiting messages that match. A null handler matches every handler.
  virtual void Clear(MessageHandler* handler, int id = MQID_ANY);

  // False when `wait_ms` ran out, or the queue is stopped and nothing is ready.
  bool Get(Message& message, int wait_ms = kForever);
  // The message that the next Get will give, or null where Get gives false.
  const Message* Peek(int wait_ms = 0);
  // How long until a message is ready; kForever when none is waiting.
  int GetDelay() const;
  void Dispatch(Message& message) { message.phandler->OnMessage(message); }

  virtual void Stop();
  bool IsStopping() const { return stopping_; }
  void Restart() { stopping_ = false; }

  // For an owner to tell those who post here; the queue never raises it by itself.
  base::Signal<> QueueDestroyed;

 protected:
  static bool Matches(const Message& message, const MessageHandler* handler, int id);

  // Runs on the queue's thread whenever it looks for a message.
  virtual void ReceiveSends() {}

  // Shared, so that another thread can set it while this queue is being destroyed.
  const std::shared_ptr<WakeEvent> wake_;

 private:
  friend class MessageQueueManager;

  struct DelayedMessage {
    std::int64_t trigger;
    Message message;
  };

  std::optional<Message> TakeReady();

  mutable std::mutex mutex_;
  std::deque<Message> ready_;
  std::vector<DelayedMessage> delayed_;  // Earliest first.
  std::atomic<bool> stopping_ = false;
};

}  // namespace xmpp
