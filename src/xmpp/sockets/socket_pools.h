// Records that a datagram socket reuses, so that keeping a receive outstanding at all times does
// not allocate a record and a buffer for every datagram. Each pool keeps at most ten.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "xmpp/base/talk_socket_address.h"

namespace xmpp {

// One asynchronous send or receive: its bytes, where they go or came from, and how it ended.
struct SocketEventArgs {
  std::string buffer;
  std::size_t offset = 0;
  std::size_t count = 0;
  std::optional<TalkSocketAddress> remote;
  int error = 0;
  std::size_t transferred = 0;
  std::function<void(SocketEventArgs&)> completed;
};

// One datagram received. Host is never filled in.
struct UdpSocketReadEvent {
  std::string Data;
  std::uint32_t IP = 0;
  std::uint16_t Port = 0;
  std::string Host;
};

// Pop and Push are each one step under the pool's lock, so that no other thread comes between
// finding the pool empty and taking from it.
template <class Record>
class RecordPool {
 public:
  static constexpr int MAX_QUEUE_SIZE = 10;

  int Count() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
  }

 protected:
  std::unique_ptr<Record> Take() {
    const std::lock_guard lock(mutex_);
    if (queue_.empty()) return nullptr;
    std::unique_ptr<Record> oldest = std::move(queue_.front());
    queue_.pop_front();
    return oldest;
  }

  void Keep(std::unique_ptr<Record> record, const std::function<void(Record&)>& reset) {
    const std::lock_guard lock(mutex_);
    if (!record || static_cast<int>(queue_.size()) >= MAX_QUEUE_SIZE) return;
    reset(*record);
    queue_.push_back(std::move(record));
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::unique_ptr<Record>> queue_;
};

// The caller takes the completion callback off a record before it gives the record back. A record
// comes back zero-filled, with no remote end and no error.
class SocketEventArgsPool : public RecordPool<SocketEventArgs> {
 public:
  virtual ~SocketEventArgsPool() = default;
  virtual std::unique_ptr<SocketEventArgs> Pop() = 0;
  void Push(std::unique_ptr<SocketEventArgs> record);
};

// A new record owns a zero-filled buffer of the datagram socket's receive size.
class RecvSocketEventArgsPool final : public SocketEventArgsPool {
 public:
  static constexpr int MAX_SOCKET_EVENT_POOL_COUNT = MAX_QUEUE_SIZE;
  std::unique_ptr<SocketEventArgs> Pop() override;
};

// A new record has no buffer: the sender sets one for each send.
class SendSocketEventArgsPool final : public SocketEventArgsPool {
 public:
  static constexpr int MAX_SOCKET_EVENT_POOL_COUNT_SEND = MAX_QUEUE_SIZE;
  std::unique_ptr<SocketEventArgs> Pop() override;
};

// A record comes back with no data, an empty host, IP 0 and port 0.
class UDPSocketReadEventArgsPool final : public RecordPool<UdpSocketReadEvent> {
 public:
  std::unique_ptr<UdpSocketReadEvent> Pop();
  void Push(std::unique_ptr<UdpSocketReadEvent> record);
};

// The process's three pools, made the first time that any is asked for and kept to its end.
struct SocketPools {
  static SocketPools& Get();

  RecvSocketEventArgsPool readSocketEventArgsPool_;
  SendSocketEventArgsPool sendSocketEventArgsPool_;
  UDPSocketReadEventArgsPool udpSocketReadEventArgsPool_;
};

}  // namespace xmpp
