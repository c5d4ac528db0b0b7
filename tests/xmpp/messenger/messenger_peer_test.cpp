/*
 * Runs the messenger's tasks against a prosody server over BOSH, to check them against replies
 * that no test has scripted. Each Player owns a worker, a pump and a log; task events and outgoing
 * bytes become text lines in that log, and the tests wait for lines by their first characters.
 * Tasks are spawned and started inside worker blocks, while the test's own thread only waits and
 * compares. The log is never cleared, so later counts include the lines of earlier steps.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "../worker.h"
#include "platform/http_post.h"
#include "support/prosody/login_shim.h"
#include "support/prosody/prosody.h"
#include "xmpp/bosh/bosh_socket.h"
#include "xmpp/messenger/empty_string_task.h"
#include "xmpp/messenger/presence_push_task.h"
#include "xmpp/messenger/roster_tasks.h"
#include "xmpp/messenger/vcard_task.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;
using records::Status;
using support::Prosody;
using testing::ElementsAre;

// The game's client, logged in to prosody through the binding and the login shim.
struct Player {
  // Creates the account, logs in and returns only once the client is open, so tests can spawn
  // tasks at once. The account's password is the user name plus "pw" and reaches the server
  // through the shim; the Pass in the settings is a filler. The callbacks capture this, so a
  // Player must stay where it was built.
  Player(Prosody& prosody, platform::HttpPoster& poster, const std::string& user) {
    prosody.AddAccount(user, user + "pw");
    XmppClientSettings settings{.User = user,
                                .Host = std::string(Prosody::kDomain),
                                .Pass = "unused",
                                .Resource = "Tazu",
                                .BoshUrl = prosody.BoshUrl()};
    settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), prosody.http_port());
    // Subscribed before DoLogin, so the change to open cannot be missed. A later change to another
    // state sets the flag back to false.
    pump.client()
        .StateChange.Subscribe([this](XmppState state) { open = state == XmppState::STATE_OPEN; })
        .Detach();
    // The "out " prefix keeps sent bytes apart from the events noted by the tests, so a search for
    // "ping" does not find a ping stanza that was sent.
    pump.client()
        .LogOutput
        .Subscribe(
            [this](std::string_view bytes) { Note(std::string("out ") + std::string(bytes)); })
        .Detach();
    worker.Run([&, settings] {
      auto socket = std::make_unique<BoshSocket>(settings, poster);
      pump.DoLogin(settings, std::make_unique<support::LoginShim>(
                                 std::move(socket), user, settings.Host, user + "pw", "Tazu"));
    });
    worker.Await([&] { return open; });
  }

  // Takes the lock because callbacks on the worker add lines while the test's thread may be
  // reading them.
  void Note(std::string line) {
    const std::lock_guard lock(mutex);
    log.push_back(std::move(line));
  }

  // The lines that begin so, once `count` of them are there.
  std::vector<std::string> Await(std::string_view start, std::size_t count = 1) {
    // Collects copies under the lock, so the result stays valid while the log goes on growing.
    const auto matching = [&] {
      std::vector<std::string> found;
      const std::lock_guard lock(mutex);
      for (const std::string& line : log) {
        if (line.starts_with(start)) found.push_back(line);
      }
      return found;
    };
    worker.Await([&] { return matching().size() >= count; });
    // The search is repeated after settling, so that a surplus line that has come in by then is
    // returned too and fails an exact match such as SizeIs(1).
    worker.Settle();
    return matching();
  }

  XmppClient& client() { return pump.client(); }

  // Members are destroyed in reverse order: the pump goes first, then the worker whose thread it
  // uses, and only then the log and the mutex that callbacks write to. Keep the pump and worker
  // last.
  std::mutex mutex;
  std::vector<std::string> log;
  bool open = false;
  Worker worker;
  XmppPump pump{worker.thread};
};

// Holds the server and the HTTP poster that Players take by reference. The Players are locals of
// the test bodies, so they are gone before these members are destroyed.
class MessengerPeer : public testing::Test {
 protected:
  Prosody prosody;
  std::unique_ptr<platform::HttpPoster> poster = platform::MakeDesktopHttpPoster();
};

TEST_F(MessengerPeer, RosterAddFetchAndPush) {
  Player ann(prosody, *poster, "ann");
  const Jid bob("bob@localhost");
  // Attaches the same listeners to the fetches and the addition. The first word of each line names
  // the event, which is what Await searches for.
  const auto listen = [&](RosterOutTask& task) {
    task.RosterUpdate
        .Subscribe([&](const RosterUpdateEventArgs& update) {
          ann.Note("update " + update.jid.Str() + " " + update.subscribe + " " + update.name);
        })
        .Detach();
    task.EndBuddyList.Subscribe([&] { ann.Note("end"); }).Detach();
    task.Subscription
        .Subscribe([&](const SubscriptionEventArgs& added) {
          ann.Note("subscription " + added.jid.Str() + (added.iAdd ? " added" : " removed"));
        })
        .Detach();
    task.RosterError.Subscribe([&] { ann.Note("error"); }).Detach();
  };
  ann.worker.Run([&] {
    // Started before the addition, so that the roster push which the server sends because of it
    // finds a listener. It runs through the rest of the test.
    auto& pushes = ann.client().Spawn<SubscriptionPushTask>();
    pushes.RosterUpdate
        .Subscribe([&](const RosterUpdateEventArgs& update) {
          ann.Note("push " + update.jid.Str() + " " + update.subscribe);
        })
        .Detach();
    pushes.Start();
    auto& fetch = ann.client().Spawn<RosterOutTask>(records::RosterOutType::BUDDYLIST);
    listen(fetch);
    fetch.Send();
    fetch.Start();
  });
  EXPECT_THAT(ann.Await("end"), ElementsAre("end"));

  ann.worker.Run([&] {
    auto& add = ann.client().Spawn<RosterOutTask>(records::RosterOutType::ADDBUDDY);
    listen(add);
    add.SendRequest(Jid("bob@localhost/Tazu"), true, "Bob");
    add.Start();
  });
  // The event repeats the address as it was requested, resource included, while the push below
  // carries the bare address that the roster holds.
  EXPECT_THAT(ann.Await("subscription"), ElementsAre("subscription bob@localhost/Tazu added"));
  // The subscription is "none" because a roster entry alone asks for no presence in XMPP.
  EXPECT_THAT(ann.Await("push"), ElementsAre("push bob@localhost none"));
  // Fetches are of type get and do not match this start, so the one line found is the addition.
  EXPECT_THAT(ann.Await("out <iq type=\"set\" id=\"roster"), testing::SizeIs(1));

  ann.worker.Run([&] {
    auto& fetch = ann.client().Spawn<RosterOutTask>(records::RosterOutType::BUDDYLIST);
    listen(fetch);
    fetch.Send();
    fetch.Start();
  });
  // The first fetch's "end" is still in the log. Waiting for only one would return before the
  // second fetch is answered.
  ann.Await("end", 2);
  // One update in the whole log also shows that the first fetch found the new account's roster
  // empty.
  EXPECT_THAT(ann.Await("update"), ElementsAre("update " + bob.Str() + " none Bob"));
  // Still the one push from the addition: the second fetch is answered through its own task and
  // not reported as a push.
  EXPECT_THAT(ann.Await("push"), testing::SizeIs(1));
}

TEST_F(MessengerPeer, DirectedPresenceCarriesItsShowAndCapabilities) {
  Player ann(prosody, *poster, "ann");
  Player bob(prosody, *poster, "bob");
  // Ann's task must be running before Bob sends, since a presence that arrives earlier would find
  // no listener.
  ann.worker.Run([&] {
    auto& presence = ann.client().Spawn<PresencePushTask>();
    presence.StatusUpdate
        .Subscribe([&](const Status& status) {
          ann.Note("status " + status.jid->Str() + " " +
                   std::to_string(static_cast<int>(status.show)) + " " + status.Version +
                   (status.know_capabilities ? " caps" : "") +
                   (status.phone_capability ? " voice" : "") +
                   (status.video_capability ? " video" : ""));
        })
        .Detach();
    presence.Start();
  });
  bob.worker.Run([&] {
    XmlElement presence(QN_PRESENCE);
    // The presence goes to Ann's full address. Directed presence like this is delivered although
    // neither has the other in a roster.
    presence.AddAttr(QN_TO, ann.client().jid().Str());
    presence.AddChild(QN_SHOW, "dnd");
    XmlElement& caps = presence.AddChild(QN_CAPS_C);
    caps.AddAttr(QN_NODE, CHAT_SERVICE_CLIENT_NODE);
    caps.AddAttr(QN_VER, "1.36");
    caps.AddAttr(QN_EXT, "voice-v1 video-v1");
    bob.client().SendStanza(presence);
  });
  // Each part of the stanza is found again: dnd as SHOW_DND, ver as the version 1.36, and the two
  // words of ext as the voice and video flags.
  EXPECT_THAT(ann.Await("status"),
              ElementsAre("status bob@localhost/Tazu " +
                          std::to_string(static_cast<int>(Status::Show::SHOW_DND)) +
                          " 1.36 caps voice video"));
}

TEST_F(MessengerPeer, VCardsAndTheKeepAlive) {
  Player ann(prosody, *poster, "ann");
  ann.worker.Run([&] {
    // The constructor argument decides the direction: true for storing the player's own card,
    // false for fetching somebody's.
    auto& set = ann.client().Spawn<VCardTask>(true);
    set.VCardSetOk.Subscribe([&] { ann.Note("set ok"); }).Detach();
    set.VCardError.Subscribe([&](const VCardErrorEventArgs&) { ann.Note("set error"); }).Detach();
    set.SendSet({.m_nick = "Annie"});
    set.Start();
  });
  // The start "set" matches both "set ok" and "set error", so a refusal ends the wait too and
  // shows up as a mismatch instead of a timeout.
  EXPECT_THAT(ann.Await("set"), ElementsAre("set ok"));

  ann.worker.Run([&] {
    auto& get = ann.client().Spawn<VCardTask>(false);
    get.VCardError
        .Subscribe([&](const VCardErrorEventArgs& error) {
          ann.Note("get error " + error.jid.Str() + (error.set ? " set" : " get"));
        })
        .Detach();
    get.BuddyVCardUpdated
        .Subscribe([&](const records::BuddyVCardUpdatedEventArgs&) { ann.Note("get card"); })
        .Detach();
    // No account of this name was added, so the request has to end in VCardError, with the address
    // asked for and set being false.
    get.SendGet(Jid("nobody@localhost"), "nobody.png");
    get.Start();
  });
  EXPECT_THAT(ann.Await("get"), ElementsAre("get error nobody@localhost get"));

  // The server refuses the maker's ping, and that refusal shows that it is there: the next, plain,
  // ping follows at once.
  ann.worker.Run([&] {
    auto& ping = ann.client().Spawn<EmptyStringTask>();
    ping.Error.Subscribe([&] { ann.Note("ping lost"); }).Detach();
    ping.Start();
  });
  EXPECT_THAT(ann.Await("out <iq type=\"get\" id=\"vonsk_ping", 2), testing::SizeIs(2));
  // A count of zero is met at once, so this only settles and then checks that no "ping lost" was
  // noted.
  EXPECT_THAT(ann.Await("ping", 0), testing::IsEmpty());
}

}  // namespace
}  // namespace xmpp
