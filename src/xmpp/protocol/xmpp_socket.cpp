/*
 * Carries bytes over a PhysicalSocket and passes its events on. Write appends to unsent_ and tries
 * to send at once; what the socket does not take waits for WriteEvent, which runs Flush again.
 */
#include "xmpp/protocol/xmpp_socket.h"

#include <utility>

#include "xmpp/base/physical_socket.h"

namespace xmpp {

XmppSocket::XmppSocket() : socket_(std::make_unique<PhysicalSocket>()) {
  subscriptions_ += socket_->ConnectEvent.Subscribe([this] {
    state_ = SocketState::STATE_OPEN;
    Connected.Raise();
  });
  subscriptions_ += socket_->ReadEvent.Subscribe([this] { EventRead.Raise(); });
  subscriptions_ += socket_->WriteEvent.Subscribe(this, &XmppSocket::Flush);
  subscriptions_ += socket_->CloseEvent.Subscribe([this](int error) {
    error_ = error;
    Closed.Raise();
  });
}

XmppSocket::~XmppSocket() = default;

bool XmppSocket::Connect(const TalkSocketAddress& address) {
  // A connect still under way counts as success; Connected follows later.
  return socket_->Connect(address) >= 0 || socket_->IsBlocking();
}

bool XmppSocket::Read(std::span<char> buffer, std::size_t& length_read) {
  const int count = socket_->Recv(buffer);
  if (count <= 0) return false;
  length_read = count;
  return true;
}

// True means accepted, not sent; a failed send shows as Closed.
bool XmppSocket::Write(std::string_view bytes) {
  unsent_ += bytes;
  Flush();
  return true;
}

bool XmppSocket::Close() {
  socket_->Close();
  // Marked closed before raising, so a nested Close returns false instead of raising again.
  if (std::exchange(state_, SocketState::STATE_CLOSED) != SocketState::STATE_OPEN) return false;
  Closed.Raise();
  return true;
}

bool XmppSocket::StartTls(std::string_view) { throw NotSupported("StartTls"); }

void XmppSocket::Flush() {
  while (!unsent_.empty()) {
    const int sent = socket_->Send(unsent_);
    if (sent <= 0) {
      if (!socket_->IsBlocking()) Closed.Raise();
      return;
    }
    // A send may be partial: of 10 bytes with 4 sent, 6 remain.
    unsent_.erase(0, sent);
  }
}

}  // namespace xmpp
