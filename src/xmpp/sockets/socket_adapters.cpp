#include "xmpp/sockets/socket_adapters.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace xmpp {
namespace {

constexpr std::string_view kClientGreeting =
    "TAZUMO-PSEUDO-TLS/1 client hello: a fixed greeting, secret-free.    \r\n\r\n";
constexpr std::string_view kServerGreeting =
    "TAZUMO-PSEUDO-TLS/1 server hello: the same fixed greeting back again.      \r\n\r\n";
static_assert(kClientGreeting.size() == BufferedReadAdapter::kSslClientHelloLen);
static_assert(kServerGreeting.size() == BufferedReadAdapter::kSslServerHellolen);

}  // namespace

const std::string_view BufferedReadAdapter::kSslClientHello = kClientGreeting;
const std::string_view BufferedReadAdapter::kSslServerHello = kServerGreeting;

AsyncSocketAdapter::AsyncSocketAdapter(std::unique_ptr<AsyncSocket> socket)
    : socket_(std::move(socket)) {
  listening_ += socket_->ConnectEvent.Subscribe([this] { OnConnectEvent(); });
  listening_ += socket_->ReadEvent.Subscribe([this] { OnReadEvent(); });
  listening_ += socket_->WriteEvent.Subscribe([this] { WriteEvent.Raise(); });
  listening_ += socket_->CloseEvent.Subscribe([this](int error) { OnCloseEvent(error); });
}

bool AsyncSocketAdapter::IsBlocking() const { throw NotSupported("IsBlocking"); }
int AsyncSocketAdapter::GetOption(Option, int&) { throw NotSupported("GetOption"); }
std::unique_ptr<AsyncSocket> AsyncSocketAdapter::Accept(TalkSocketAddress&) {
  throw NotSupported("Accept");
}

BufferedReadAdapter::BufferedReadAdapter(std::unique_ptr<AsyncSocket> socket,
                                         std::size_t buffer_size)
    : AsyncSocketAdapter(std::move(socket)), buffer_(buffer_size, '\0') {}

int BufferedReadAdapter::Send(std::string_view bytes) {
  if (buffering_) {
    SetError(EWOULDBLOCK);
    return -1;
  }
  return socket_->Send(bytes);
}

int BufferedReadAdapter::Recv(std::span<char> buffer) {
  if (buffering_) {
    SetError(EWOULDBLOCK);
    return -1;
  }
  const std::size_t copied = std::min(buffer.size(), data_len_);
  std::memcpy(buffer.data(), buffer_.data(), copied);
  Consume(copied);
  if (copied == buffer.size()) return static_cast<int>(copied);
  const int received = socket_->Recv(buffer.subspan(copied));
  // What was held is the caller's now, whatever the wrapped socket says.
  if (received < 0) return copied > 0 ? static_cast<int>(copied) : received;
  return static_cast<int>(copied) + received;
}

void BufferedReadAdapter::OnReadEvent() {
  if (!buffering_) return ReadEvent.Raise();
  const std::weak_ptr<int> alive = Alive();
  // A stream raises one event for whatever came at once, so a read that filled all the room there
  // was may have left more behind: read on while the handshake runs, until one falls short.
  bool first = true;
  do {
    if (data_len_ >= buffer_.size()) data_len_ = 0;
    const std::size_t room = buffer_.size() - data_len_;
    const int received = socket_->Recv(std::span(buffer_).subspan(data_len_));
    if (received < 0 || (received == 0 && !first)) break;
    first = false;
    data_len_ += static_cast<std::size_t>(received);
    more_waiting_ = received > 0 && static_cast<std::size_t>(received) == room;
    ProcessInput(buffer_, data_len_);
    if (alive.expired()) return;
  } while (buffering_ && more_waiting_);
  more_waiting_ = false;
}

void BufferedReadAdapter::Consume(std::size_t count) {
  count = std::min(count, data_len_);
  std::memmove(buffer_.data(), buffer_.data() + count, data_len_ - count);
  data_len_ -= count;
}

void BufferedReadAdapter::DropHeld() {
  data_len_ = 0;
  more_waiting_ = false;
}

void BufferedReadAdapter::EnterTunnel(bool connected) {
  BufferInput(false);
  const bool more = held() > 0 || more_waiting_;
  const std::weak_ptr<int> alive = Alive();
  if (connected) ConnectEvent.Raise();
  if (more && !alive.expired()) ReadEvent.Raise();
}

int AsyncSSLSocket::Connect(const TalkSocketAddress& address) {
  // Part of a greeting that the last server hung up in is no part of the next one.
  DropHeld();
  BufferInput(true);
  return socket_->Connect(address);
}

void AsyncSSLSocket::OnConnectEvent() { DirectSend(kSslClientHello); }

bool BufferedReadAdapter::TakeGreeting(std::string_view greeting) {
  if (data_len_ < greeting.size()) return false;
  if (std::string_view(buffer_).substr(0, greeting.size()) != greeting) {
    socket_->Close();
    CloseEvent.Raise(0);
    return false;
  }
  Consume(greeting.size());
  return true;
}

void AsyncSSLSocket::ProcessInput(std::string&, std::size_t&) {
  if (TakeGreeting(kSslServerHello)) EnterTunnel();
}

AsyncSSLServerSocket::AsyncSSLServerSocket(std::unique_ptr<AsyncSocket> socket)
    : BufferedReadAdapter(std::move(socket), kBufferSize) {
  BufferInput(true);
}

void AsyncSSLServerSocket::ProcessInput(std::string&, std::size_t&) {
  if (!TakeGreeting(kSslClientHello)) return;
  DirectSend(kSslServerHello);
  EnterTunnel(false);
}

int SChannelAdapter::StartSSL(std::string_view, bool) { throw NotSupported("StartSSL"); }
void SChannelAdapter::OnMessage() { throw NotSupported("OnMessage"); }

}  // namespace xmpp
