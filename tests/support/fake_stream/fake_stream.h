// A stream socket that lives in memory, for the sockets that are built over one.
#pragma once

#include <string>

#include "xmpp/base/async_socket.h"

namespace support {

// The test plays the far end, on its own thread.
class FakeStream final : public xmpp::AsyncSocket {
 public:
  // What the socket under test wrote, and what it did.
  struct Log {
    std::string written;
    xmpp::TalkSocketAddress connected_to;
    int closes = 0;
    // The most that one Send takes.
    std::size_t send_limit = std::string::npos;
    // Recv fails with this error, when it is one.
    int recv_error = 0;
  };

  explicit FakeStream(Log& log) : log_(log) {}

  void Accept() {
    state_ = CS_CONNECTED;
    ConnectEvent.Raise();
  }
  // Nothing comes once the socket under test has closed it, until it connects again.
  void Deliver(std::string_view bytes) {
    if (closed_) return;
    unread_ += bytes;
    ReadEvent.Raise();
  }
  void Hangup(int error) {
    state_ = CS_CLOSED;
    CloseEvent.Raise(error);
  }

  int Connect(const xmpp::TalkSocketAddress& address) override {
    log_.connected_to = address;
    state_ = CS_CONNECTING;
    closed_ = false;
    return 0;
  }
  int Send(std::string_view bytes) override {
    if (state_ != CS_CONNECTED) return 0;
    bytes = bytes.substr(0, log_.send_limit);
    log_.written += bytes;
    return static_cast<int>(bytes.size());
  }
  int Recv(std::span<char> buffer) override {
    if (log_.recv_error != 0) {
      error_ = log_.recv_error;
      return -1;
    }
    const std::size_t count = unread_.copy(buffer.data(), buffer.size());
    unread_.erase(0, count);
    return static_cast<int>(count);
  }
  int Close() override {
    ++log_.closes;
    closed_ = true;
    unread_.clear();
    state_ = CS_CLOSED;
    return 0;
  }
  xmpp::TalkSocketAddress GetRemoteAddress() const override { return log_.connected_to; }
  ConnState GetState() const override { return state_; }
  int GetError() const override { return error_; }
  void SetError(int error) override { error_ = error; }
  int SetOption(Option, int) override { return 0; }

  xmpp::TalkSocketAddress GetLocalAddress() const override { return {}; }
  int Bind(const xmpp::TalkSocketAddress&) override { return 0; }
  int SendTo(std::string_view, const xmpp::TalkSocketAddress&) override { return -1; }
  int RecvFrom(std::span<char>, xmpp::TalkSocketAddress&) override { return -1; }
  int Listen(int) override { return -1; }
  bool IsBlocking() const override { return false; }
  int GetOption(Option, int&) override { return -1; }
  int EstimateMTU(std::uint16_t&) override { return -1; }
  std::unique_ptr<xmpp::AsyncSocket> Accept(xmpp::TalkSocketAddress&) override { return nullptr; }

 private:
  Log& log_;
  std::string unread_;
  ConnState state_ = CS_CLOSED;
  bool closed_ = false;
  int error_ = 0;
};

}  // namespace support
