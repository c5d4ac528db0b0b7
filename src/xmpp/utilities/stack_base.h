// Small pieces of the stack's base: an ordered pair of socket addresses, a recursive lock with its
// scope guard, a thread-message payload that carries something to dispose of, and a skeleton of a
// socket server's dispatcher.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>

#include "xmpp/base/message.h"
#include "xmpp/base/talk_socket_address.h"
#include "xmpp/sockets/socket_server.h"

namespace xmpp {

class SocketAddressPair {
 public:
  SocketAddressPair() = default;
  SocketAddressPair(TalkSocketAddress source, TalkSocketAddress destination)
      : src_(std::move(source)), dest_(std::move(destination)) {}

  const TalkSocketAddress& source() const { return src_; }
  const TalkSocketAddress& destination() const { return dest_; }

  std::size_t Hash() const { return src_.Hash() ^ dest_.Hash(); }
  bool Equals(const SocketAddressPair& other) const {
    return src_.Equals(other.src_) && dest_.Equals(other.dest_);
  }
  // By source, then by destination.
  bool LessThan(const SocketAddressPair& other) const {
    if (src_.LessThan(other.src_)) return true;
    if (other.src_.LessThan(src_)) return false;
    return dest_.LessThan(other.dest_);
  }

 private:
  TalkSocketAddress src_;
  TalkSocketAddress dest_;
};

// A lock that one thread may take more than once.
class CriticalSection {
 public:
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds the section from its making until Dispose or its end, whichever comes first, on the thread
// that made it.
class CritScope {
 public:
  explicit CritScope(CriticalSection& section) : pcrit_(&section) { pcrit_->Enter(); }
  ~CritScope() { Dispose(); }
  CritScope(const CritScope&) = delete;
  CritScope& operator=(const CritScope&) = delete;

  void Dispose() {
    if (pcrit_) std::exchange(pcrit_, nullptr)->Leave();
  }

 private:
  CriticalSection* pcrit_;
};

// The payload of a message that asks a queue to dispose of `data_`.
template <class T>
struct DisposeData final : MessageData {
  explicit DisposeData(T data) : data_(std::move(data)) {}
  T data_;
};

// What a socket server would wait on; every operation throws NotSupported.
class EventDispatcher : public Dispatcher {
 public:
  explicit EventDispatcher(PhysicalSocketServer* server) : ss_(server) {}

  virtual int GetRequestedEvents();
  virtual void OnPreEvent(int flags);
  virtual void OnEvent(int flags, int error);
  virtual int GetWSAEvent();
  virtual int GetSocket();
  virtual bool CheckSignalClose();

 private:
  PhysicalSocketServer* ss_;
};

// A generic address, with nothing in it yet.
template <class T>
class Url {};

}  // namespace xmpp
