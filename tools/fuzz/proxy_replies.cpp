// What an HTTP or SOCKS 5 proxy answers the proxy sockets, arriving in pieces of any size.
//
// The first byte says which proxy (bit 0: SOCKS) and, for SOCKS, whether a user name is offered
// (bit 1); the second byte is the size of the pieces. The rest is the proxy's side of the stream.
// Then the proxy hangs up, and the same socket, connected again, meets a proxy that answers well.
#include <string>

#include "fuzz/target.h"
#include "support/fake_stream/fake_stream.h"
#include "xmpp/sockets/proxy_sockets.h"

namespace fuzz {
namespace {

using namespace std::string_literals;

Inputs Seeds() {
  return {
      "\x00\x05HTTP/1.0 200 Connection established\r\n\r\ntunnelled"s,
      "\x00\x01HTTP/1.1 200 OK\r\nProxy-Agent: p\r\nContent-Length: 0\r\n\r\n"s,
      "\x00\x40HTTP/1.0 403 Access violation\r\nServer: p\r\nConnection: close\r\n\r\n<html>"s,
      "\x00\x03HTTP/1.0 407 Who\r\nProxy-Authenticate: Basic realm=p\r\n\r\n"s,
      "\x03\x01\x05\x02\x01\x00\x05\x00\x00\x03\x0Bproxy.local\x01\xBBtail"s,
      "\x01\x02\x05\x00\x05\x00\x00\x01\x7F\x00\x00\x01\x00\x07"s,
      "\x01\x07\x05\x00\x05\x00\x00\x04" + std::string(16, '\x01') + "\x00\x07"s,
      "\x03\x02\x05\x02\x01\x01"s,
      "\x00\x00HTTP/1.0 200 Connection established\r\nX-Pad: " + std::string(1016, 'p') +
          "\r\nX-After: 1\r\n\r\ntunnelled"s,
      "\x01\x02\x05\x02"s,
  };
}

void Run(std::string_view input) {
  const auto flags = static_cast<unsigned char>(input.empty() ? 0 : input[0]);
  const auto piece = static_cast<unsigned char>(input.size() < 2 ? 0 : input[1]);
  const std::string_view reply = input.substr(std::min<std::size_t>(2, input.size()));

  support::FakeStream::Log log;
  auto stream = std::make_unique<support::FakeStream>(log);
  support::FakeStream& far = *stream;
  std::unique_ptr<xmpp::AsyncSocket> socket;
  const xmpp::TalkSocketAddress proxy(xmpp::IpAddress(0x7F000001), 3128);
  if (flags & 1) {
    socket = std::make_unique<xmpp::AsyncSocksProxySocket>(std::move(stream), proxy,
                                                           flags & 2 ? "ann" : "", "pw");
  } else {
    socket = std::make_unique<xmpp::AsyncHttpsProxySocket>(std::move(stream), "A", proxy, "", "");
  }
  int connects = 0, closes = 0;
  std::string tunnelled;
  base::Subscriptions hearing;
  hearing += socket->ConnectEvent.Subscribe([&] { ++connects; });
  hearing += socket->CloseEvent.Subscribe([&] { ++closes; });
  hearing += socket->ReadEvent.Subscribe([&] {
    std::string buffer(300, '\0');
    for (int count; (count = socket->Recv(buffer)) > 0;) tunnelled.append(buffer, 0, count);
  });

  socket->Connect(xmpp::TalkSocketAddress::Unresolved("dest.example", 5222));
  far.Accept();
  const std::size_t size = piece == 0 ? reply.size() + 1 : piece;
  for (std::size_t at = 0; at < reply.size(); at += size) {
    far.Deliver(reply.substr(at, size));
  }

  Require(connects <= 1 && closes <= 1, "a handshake ends once");
  Require(!(connects && closes), "a handshake ends either way, not both");
  Require(!closes || (log.closes > 0 && socket->GetState() == xmpp::TalkSocket::CS_CLOSED),
          "a refusal closes the connection to the proxy");
  Require(!connects || socket->GetState() == xmpp::TalkSocket::CS_CONNECTED,
          "a tunnel is connected");
  Require(reply.ends_with(tunnelled), "what the user reads is what followed the handshake");
  Require(connects || tunnelled.empty(), "nothing is read before the tunnel stands");
  if ((flags & 1) && !(flags & 2)) {
    // Offered only "no authentication", the socket sends its greeting and then CONNECT or nothing.
    const std::string_view after_greeting = std::string_view(log.written).substr(3);
    Require(after_greeting.empty() || after_greeting.starts_with("\x05\x01\x00\x03"s),
            "no user name goes to a proxy that was offered none");
  }

  // Whatever the first proxy said, and wherever it stopped, the next connection starts afresh.
  far.Hangup(0);
  connects = closes = 0;
  tunnelled.clear();
  socket->Connect(xmpp::TalkSocketAddress::Unresolved("dest.example", 5222));
  far.Accept();
  far.Deliver(flags & 1 ? "\x05\x00\x05\x00\x00\x01\x7F\x00\x00\x01\x00\x07tail"s
                        : "HTTP/1.0 200 Connection established\r\n\r\ntail"s);
  Require(connects == 1 && closes == 0 && tunnelled == "tail",
          "a socket connected again hears only the new proxy");
}

}  // namespace

const Target kProxyReplies{"proxy_replies", Seeds, Run};

}  // namespace fuzz
