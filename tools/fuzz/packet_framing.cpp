// The packets that a peer sends the TCP packet socket, each behind its two-byte length, arriving
// in pieces of any size. The first byte is the size of the pieces.
#include <string>

#include "fuzz/target.h"
#include "support/fake_stream/fake_stream.h"
#include "xmpp/sockets/packet_sockets.h"

namespace fuzz {
namespace {

using namespace std::string_literals;

Inputs Seeds() {
  return {
      "\x01\x00\x02\x41\x42\x00\x01\x43"s,
      "\x00\x00\x00\x00\x03xyz\x00"s,
      "\x07\x01\x00" + std::string(256, 'p') + "\x00\x01q"s,
      "\xFF\xFF\xFF"s + std::string(300, 'r'),
  };
}

void Run(std::string_view input) {
  const auto piece = static_cast<unsigned char>(input.empty() ? 0 : input[0]);
  const std::string_view stream = input.substr(std::min<std::size_t>(1, input.size()));

  support::FakeStream::Log log;
  auto fake = std::make_unique<support::FakeStream>(log);
  support::FakeStream& far = *fake;
  far.Accept();
  xmpp::AsyncTCPSocket socket(std::move(fake), false);
  std::string framed;
  const auto hearing = socket.ReadPacket.Subscribe([&](const xmpp::ReadPacketEventArgs& packet) {
    Require(packet.len == packet.data.size(), "a packet's length is its size");
    framed += static_cast<char>(packet.len >> 8);
    framed += static_cast<char>(packet.len & 0xFF);
    framed += packet.data;
    // Whatever a reader answers goes out whole, or not at all.
    Require(socket.Send(packet.data) == static_cast<int>(packet.len), "an answer is taken");
  });

  const std::size_t size = piece == 0 ? stream.size() + 1 : piece;
  for (std::size_t at = 0; at < stream.size(); at += size) far.Deliver(stream.substr(at, size));

  Require(stream.starts_with(framed), "packets are raised whole and in order");
  const std::string_view rest = stream.substr(framed.size());
  const bool whole_left =
      rest.size() >= 2 &&
      rest.size() >= 2 + ((std::size_t{static_cast<unsigned char>(rest[0])} << 8) |
                          static_cast<unsigned char>(rest[1]));
  Require(!whole_left, "no whole packet is left unread");
  Require(log.written == framed, "answers go out framed as they came");
}

}  // namespace

const Target kPacketFraming{"packet_framing", Seeds, Run};

}  // namespace fuzz
