/*
 * Plays the server side of one TCP connection on the loopback address. Received bytes gather in
 * unread_, and each reading call takes from its front once a mark, a whole element or the end has
 * come, leaving the rest for the next call. Waiting for input goes through WaitReadable, which
 * keeps while_waiting running meanwhile. Accept, or a login call that contains it, must come
 * before reading or writing, and a new connection replaces the old.
 */
#include "support/xmpp_peer/xmpp_peer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "base/text.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr auto kPauseBetweenPieces = 200us;

void CloseSocket(int& socket) {
  // The field becomes -1 as the descriptor is closed, so a second call does nothing and cannot
  // close a number that has since been reused.
  if (socket >= 0) close(std::exchange(socket, -1));
}

// The length of the first whole element of `text`, or 0. The client escapes every "<" and ">" that
// is not markup, so counting tags is enough.
std::size_t ElementLength(std::string_view text) {
  // For "<a><b/></a>" the depth goes 1, stays 1 at the self-closing tag, and falls to 0 at the
  // last, giving 11. A tag still cut off ends the scan with 0, so the caller reads more.
  int depth = 0;
  for (auto open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const auto end = text.find('>', open);
    if (end == text.npos) break;
    if (text[open + 1] == '/') {
      --depth;
    } else if (text[end - 1] != '/') {
      ++depth;
    }
    // At or below zero, so that a lone closing tag, such as a stream's end, also counts as whole.
    if (depth <= 0) return end + 1;
  }
  return 0;
}

}  // namespace

XmppPeer::XmppPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at 0, which lets the system pick a free one; getsockname then writes the
  // choice into `address`.
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("The peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

XmppPeer::~XmppPeer() {
  Close();
  StopListening();
}

// A listener whose queue is full lets further attempts go unanswered.
void XmppPeer::StallConnects() {
  Close();
  // On Linux a backlog of 0 still admits one finished connection. The peer's own connect below
  // takes that place and is never accepted, so the queue stays full.
  listen(listener_, 0);
  const sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}, {}};
  connection_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(connection_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      !WaitReadable(listener_, kPatience)) {
    throw std::runtime_error("The peer cannot fill its own queue");
  }
}

void XmppPeer::Accept() {
  // Waits before closing, so the earlier connection stays open until a new one is there to replace
  // it.
  if (!WaitReadable(listener_, kPatience)) throw std::runtime_error("No client connected");
  Close();
  connection_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  const int on = 1;
  // Small writes go out at once instead of being held back to be joined, which WriteInPieces
  // depends on.
  setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::string XmppPeer::AcceptLogin() {
  Accept();
  // Read up to a mark and not as a stanza: the stream header stays open, so ElementLength would
  // find no whole element.
  return ReadUntil("</vonskauth>");
}

std::string XmppPeer::LogIn(std::string_view jid, std::string_view more) {
  std::string login = AcceptLogin();
  Write(fmt::format("{}{}{}", kHeader, Success(jid), more));
  return login;
}

std::string XmppPeer::Success(std::string_view jid) {
  return fmt::format("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>{}</jid></success>",
                     jid);
}

std::string XmppPeer::ReadUntil(std::string_view mark) {
  while (!base::Contains(unread_, mark)) ReceiveMore();
  return Take(unread_.find(mark) + mark.size());
}

std::string XmppPeer::ReadStanza() {
  while (ElementLength(unread_) == 0) ReceiveMore();
  return Take(ElementLength(unread_));
}

std::string XmppPeer::ReadStanzaWith(std::string_view piece) {
  // Stanzas passed over are gone for good, so a test must ask for them in the order they arrive.
  std::string stanza = ReadStanza();
  while (!base::Contains(stanza, piece)) stanza = ReadStanza();
  return stanza;
}

std::string XmppPeer::ReadToEnd() {
  while (Receive()) {
  }
  return Take(unread_.size());
}

bool XmppPeer::StaysSilent(std::chrono::milliseconds time) {
  // A close by the client also makes the socket readable, and so does not count as silence.
  return unread_.empty() && !WaitReadable(connection_, time);
}

std::size_t XmppPeer::Write(std::string_view text) {
  const std::size_t whole = text.size();
  while (!text.empty()) {
    // Without MSG_NOSIGNAL, writing to a client that has gone could end the test process with
    // SIGPIPE.
    const auto sent = send(connection_, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) break;
    text.remove_prefix(sent);
  }
  return whole - text.size();
}

void XmppPeer::WriteInPieces(std::string_view text, std::size_t piece_size) {
  // The piece size must be above zero, or the loop would never advance. Ten bytes in pieces of 4
  // go out as 4, 4 and 2.
  for (std::size_t at = 0; at < text.size(); at += piece_size) {
    Write(text.substr(at, piece_size));
    std::this_thread::sleep_for(kPauseBetweenPieces);
  }
}

void XmppPeer::Reply(std::string_view request, std::string_view content, std::string_view type) {
  const std::string to = AttrOf(request, "to");
  Write(fmt::format("<iq type='{}' id='{}'{}>{}</iq>", type, AttrOf(request, "id"),
                    to.empty() ? "" : " from='" + to + "'", content));
}

void XmppPeer::Close() {
  CloseSocket(connection_);
  unread_.clear();
}

void XmppPeer::StopListening() { CloseSocket(listener_); }

std::string XmppPeer::AttrOf(std::string_view stanza, std::string_view name) {
  const std::string_view tag = stanza.substr(0, stanza.find('>'));
  // The leading space keeps "id" from matching inside a longer name. Only double-quoted values are
  // found.
  const std::string lead = fmt::format(" {}=\"", name);
  const auto found = tag.find(lead);
  if (found == tag.npos) return {};
  const std::string_view rest = tag.substr(found + lead.size());
  return std::string(rest.substr(0, rest.find('"')));
}

bool XmppPeer::WaitReadable(int socket, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    pollfd watched{.fd = socket, .events = POLLIN};
    // The short timeout lets while_waiting run between polls, and the loop polls at least once
    // even for a limit of zero.
    if (poll(&watched, 1, /*timeout=*/1) > 0) return true;
    if (while_waiting) while_waiting();
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// False when the client has closed.
bool XmppPeer::Receive() {
  if (!WaitReadable(connection_, kPatience)) {
    throw std::runtime_error("The client sent nothing more after: " + unread_);
  }
  const std::size_t had = unread_.size();
  unread_.resize(had + read_size);
  const auto received = recv(connection_, unread_.data() + had, read_size, 0);
  // Trimmed to what really came; on a close or an error the earlier text is left as it was.
  unread_.resize(received > 0 ? had + received : had);
  return received > 0;
}

void XmppPeer::ReceiveMore() {
  if (!Receive()) throw std::runtime_error("The client closed after: " + unread_);
}

std::string XmppPeer::Take(std::size_t count) {
  std::string taken = unread_.substr(0, count);
  unread_.erase(0, count);
  return taken;
}

}  // namespace support
