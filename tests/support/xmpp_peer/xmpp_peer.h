// The server's end of a loopback connection, played line by line by the test. It deals in raw text
// and shares no code with the client, so a test sees exactly what is on the wire.
//
//   support::XmppPeer peer;             // The client connects to 127.0.0.1, peer.port().
//   peer.LogIn("ann@game.example/Tazu");
//   const std::string request = peer.ReadStanzaWith("tazu:iq:usehint");
//   peer.Reply(request, "<query xmlns='tazu:iq:usehint'/>");
//
// A call that waits throws when nothing has come for ten real seconds, which fails the test.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace support {

class XmppPeer {
 public:
  // A stream header that the client accepts.
  static constexpr std::string_view kHeader =
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='1' version='1.0'>";

  // Listens on a free port.
  XmppPeer();
  ~XmppPeer();
  XmppPeer(const XmppPeer&) = delete;
  XmppPeer& operator=(const XmppPeer&) = delete;

  std::uint16_t port() const { return port_; }

  // Waits for the next connection, dropping the one before it.
  void Accept();
  // Accepts, and gives the client's stream header and login element, unanswered.
  std::string AcceptLogin();
  // AcceptLogin, answered with the header and success, and with `more` in the same write.
  std::string LogIn(std::string_view jid, std::string_view more = {});
  static std::string Success(std::string_view jid);

  // The text up to and including `mark`.
  std::string ReadUntil(std::string_view mark);
  // The next whole stanza; or the next that holds `piece`, skipping the others.
  std::string ReadStanza();
  std::string ReadStanzaWith(std::string_view piece);
  // Waits for the client to close, and gives what was still unread.
  std::string ReadToEnd();
  // True when nothing is unread and nothing comes for `time`.
  bool StaysSilent(std::chrono::milliseconds time = std::chrono::milliseconds(50));

  // A client that has gone is no error; Write gives how much it took. WriteInPieces pauses so that
  // each piece arrives alone.
  std::size_t Write(std::string_view text);
  void WriteInPieces(std::string_view text, std::size_t piece_size);
  // An iq with the request's id, from the request's addressee.
  void Reply(std::string_view request, std::string_view content = {},
             std::string_view type = "result");

  // Ends the connection. After StopListening, connects are refused.
  void Close();
  void StopListening();
  // From now on a connect gets no answer, as from a host that is down.
  void StallConnects();

  // An attribute of a stanza's outermost tag; "" when it has none.
  static std::string AttrOf(std::string_view stanza, std::string_view name);

  // Called about once a millisecond during every wait, for a client that needs its frames run.
  std::function<void()> while_waiting;
  // The most that one read takes. A small one makes a slow reader.
  std::size_t read_size = 65536;

 private:
  bool WaitReadable(int socket, std::chrono::milliseconds limit);
  bool Receive();
  void ReceiveMore();
  std::string Take(std::size_t count);

  int listener_ = -1;
  int connection_ = -1;
  std::uint16_t port_ = 0;
  std::string unread_;
};

}  // namespace support
