/*
 * Plays both ends of a session: `peer` speaks for the server while `jabber` does its work on
 * another thread. Requests are read before they are answered, and waiting is done by polling in
 * real time, whereas the session's own clock moves only in Pass.
 */
#include "session/session_test.h"

#include <fmt/core.h>

#include <stdexcept>
#include <thread>

namespace session {

using namespace std::chrono_literals;

void WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    std::this_thread::sleep_for(100us);
  }
}

std::string SessionTest::Open() {
  // Subscribes before the login starts, because a raise that came earlier would not be recorded.
  Heard logged_in(jabber.LoggedIn);
  jabber.DoLogin();
  peer.LogIn(kPlayer);
  logged_in.Next();
  return peer.ReadStanzaWith("google:relay");
}

void SessionTest::Settle() {
  // A refused request goes through the worker's queue and never reaches the wire. It takes a few,
  // since a poll may post a disconnect behind the first.
  Heard refused(jabber.OnInvitedFriendError);
  for (std::size_t round = 1; round <= 3; ++round) {
    jabber.SendInvitedFriend({});
    WaitUntil([&] {
      return refused.Count() == round || jabber.GetJabberState() == xmpp::XmppState::STATE_CLOSED;
    });
  }
}

void SessionTest::Pass(std::chrono::seconds time) {
  constexpr auto kPoll = 5s;
  Settle();
  // A remainder counts as a whole poll: 12s takes three steps and moves the clock 15s.
  for (; time > 0s; time -= kPoll) {
    clock.Advance(kPoll);
    Settle();
  }
}

void SessionTest::Answer(std::string_view verb, std::string_view content) {
  peer.Reply(peer.ReadStanzaWith(fmt::format("\"tazu:iq:{}\"", verb)),
             fmt::format("<query xmlns='tazu:iq:{}'>{}</query>", verb, content));
}

void SessionTest::Push(std::string_view ns, std::string_view content, std::string_view type) {
  // The acknowledgement must be the next stanza read, so a request left unread before a push makes
  // this fail.
  peer.Write(
      fmt::format("<iq type='{}' from='svc.game.example' id='p7'><query xmlns='{}'>{}</query></iq>",
                  type, ns, content));
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="result" to="svc.game.example" id="p7"/>)");
}

}  // namespace session
