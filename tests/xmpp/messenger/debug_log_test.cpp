/*
 * Feeds XMPP text to a DebugLog and compares the indented lines it returns, above all to see that
 * a login's secrets are left out. The first two tests use handwritten fragments, where one trace
 * object carries its state from call to call. The last records what a client really writes while
 * logging in to a scripted peer, then replays those bytes through fresh traces in pieces of
 * different sizes.
 */
#include "xmpp/messenger/debug_log.h"

#include <gmock/gmock.h>

#include "../worker.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/protocol/xmpp_socket.h"
#include "xmpp/xml/base64.h"

namespace xmpp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(DebugLog, IndentsTagsAndTextsAndWaitsForWhatIsUnfinished) {
  DebugLog trace;
  EXPECT_THAT(trace.Input("<a>hi</a>"), ElementsAre("  <a>", "    hi", "  </a>"));
  EXPECT_THAT(trace.Input("<b x='1'"), ElementsAre());
  // The tag cut off by the previous call is completed here and comes out as one line. The surplus
  // > belongs to no tag and gets a text line of its own.
  EXPECT_THAT(trace.Input("/>>stray<c/>"), ElementsAre("  <b x='1'/>", "  >", "  stray", "  <c/>"));
  // Closing tags without their opening ones stop at the left edge.
  EXPECT_THAT(trace.Input("</z></y>"), ElementsAre("</z>", "</y>"));
}

TEST(DebugLog, HidesTheTextsOfALoginAndOnlyInItsDirection) {
  DebugLog trace;
  EXPECT_THAT(trace.Output("<auth mechanism='X'>c2VjcmV0</auth><b>shown</b>"),
              ElementsAre("  <auth mechanism='X'>", "    ## TEXT REMOVED ##", "  </auth>", "  <b>",
                          "    shown", "  </b>"));
  // Only the opening tag is returned. The text has no tag after it yet, so it is held back until
  // the next output completes it.
  EXPECT_THAT(trace.Output("<auth mechanism='X'>sec"), testing::SizeIs(1));
  // The other direction is not hidden, nor does it end the hiding of this one.
  EXPECT_THAT(trace.Input("<x>in</x>"), ElementsAre("  <x>", "    in", "  </x>"));
  EXPECT_THAT(trace.Output("ret</auth>"), ElementsAre("    ## TEXT REMOVED ##", "  </auth>"));
  // Only an auth element that names its mechanism.
  EXPECT_THAT(trace.Output("<authority>a</authority>"),
              ElementsAre("  <authority>", "    a", "  </authority>"));
}

TEST(DebugLog, TheGameLoginOfAGuestLeavesNoSecretInTheTrace) {
  const std::string device = "5d0c7e1a9b3f4e62a8d1c3b5e7f90a24";
  const std::string password = "guest_" + device;
  support::XmppPeer peer;
  XmppClientSettings settings{.User = "2f9b6c0d8e7a4b1c9d3e5f7a1b2c3d4e",
                              .Host = "guest.game.example",
                              .Pass = password,
                              .Resource = "Tazu",
                              .Platform = "android",
                              .Version = "1.36",
                              .DeviceId = device};
  settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), peer.port());
  std::string written;
  Worker worker;
  XmppPump pump(worker.thread);
  pump.client().LogOutput.Subscribe([&](std::string_view bytes) { written += bytes; }).Detach();
  // Posted without waiting, because this thread must go on to play the server in AcceptLogin while
  // the login runs.
  worker.Post([&] { pump.DoLogin(settings, std::make_unique<XmppSocket>()); });
  peer.AcceptLogin();
  worker.Settle();
  std::string login;
  worker.Run([&] { login = written; });
  // Proves that the raw bytes do carry the device data, without which its absence from the trace
  // would mean nothing.
  ASSERT_THAT(login, HasSubstr("devicetoken"));

  // Adding the character '\0' to a string keeps the NUL, giving the SASL PLAIN form: NUL, user,
  // NUL, password.
  const std::string encoded = Base64::encodeToString('\0' + settings.User + '\0' + password);
  // The login is replayed whole, byte by byte and in sevens, so that tags and secrets are also cut
  // in the middle. The last piece may be shorter, as substr stops at the end.
  for (const std::size_t piece : {login.size(), std::size_t{1}, std::size_t{7}}) {
    DebugLog trace;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < login.size(); at += piece) {
      for (std::string& line : trace.Output(login.substr(at, piece))) lines.push_back(line);
    }
    const std::string text = Joined(lines);
    EXPECT_THAT(text, HasSubstr("## TEXT REMOVED ##"));
    EXPECT_THAT(text, HasSubstr("mechanism=\"PLAIN\""));
    for (const std::string& secret : {password, encoded, device}) {
      EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
    }
  }
}

}  // namespace
}  // namespace xmpp
