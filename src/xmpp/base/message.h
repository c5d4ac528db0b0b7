// What crosses between threads: a message that owns its data.
#pragma once

#include <memory>
#include <utility>

namespace xmpp {

struct MessageData {
  virtual ~MessageData() = default;
};

template <class T>
struct TypedMessageData final : MessageData {
  explicit TypedMessageData(T value) : data_(std::move(value)) {}
  T data_;
};

using MessagePayload = std::unique_ptr<MessageData>;

template <class T>
MessagePayload MakePayload(T value) {
  return std::make_unique<TypedMessageData<T>>(std::move(value));
}

class MessageHandler;

struct Message {
  // The value given to MakePayload, to be read or moved out. Throws when that was not a T.
  template <class T>
  T& Data() {
    return dynamic_cast<TypedMessageData<T>&>(*pdata).data_;
  }

  MessageHandler* phandler = nullptr;
  int messageID = 0;
  MessagePayload pdata;
};

// Queues do not own their handlers. Before one dies it stops whatever posts to it, and then either
// clears its messages on the queue's own thread or stops that thread.
class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual void OnMessage(Message& message) = 0;
};

}  // namespace xmpp
