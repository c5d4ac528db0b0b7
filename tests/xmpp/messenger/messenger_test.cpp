/*
 * Checks the messenger's tasks stanza by stanza against a server that the test plays itself, which
 * allows malformed, misaddressed and repeated stanzas. The fixture logs in first; a test then
 * starts a task through Start, reads what the client wrote from the peer, and writes an answer by
 * hand. Task events are noted as text lines, and AwaitLog returns the whole log once it is long
 * enough. Counts passed to it therefore add up over a test.
 */
#include <gmock/gmock.h>

#include "../worker.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/messenger/empty_string_task.h"
#include "xmpp/messenger/presence_push_task.h"
#include "xmpp/messenger/roster_tasks.h"
#include "xmpp/messenger/vcard_task.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/protocol/xmpp_socket.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;
using records::Status;
using support::XmppPeer;
using testing::ElementsAre;
using Log = std::vector<std::string>;

// The client logged in to a server that the test plays, with the messenger's tasks as children.
class Messenger : public testing::Test {
 protected:
  // The login is posted and not awaited, since this thread has to answer it in LogIn. Waiting for
  // the open state afterwards lets each test spawn tasks immediately.
  Messenger() {
    settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), peer.port());
    worker.Post([this] { pump.DoLogin(settings, std::make_unique<XmppSocket>()); });
    peer.LogIn("ann@game.example/Tazu");
    worker.Await([this] { return pump.client().GetState() == XmppState::STATE_OPEN; });
  }

  // Runs `build` on the worker with the client, and starts the task that it gives.
  template <class T>
  void Start(const std::function<void(T&)>& build, auto&&... args) {
    worker.Run([&] {
      T& task = pump.client().Spawn<T>(args...);
      // Runs before Start, so listeners and the request are in place before the task can report
      // anything. T cannot be deduced from a lambda and has to be named by the caller.
      build(task);
      task.Start();
    });
  }

  void Note(std::string line) {
    const std::lock_guard lock(mutex);
    log.push_back(std::move(line));
  }

  // Waits for at least count lines, settles, and returns a copy of the full log, so surplus lines
  // are visible to the caller. With a count of 0 it merely settles and returns what is there.
  Log AwaitLog(std::size_t count) {
    worker.Await([&] {
      const std::lock_guard lock(mutex);
      return log.size() >= count;
    });
    worker.Settle();
    const std::lock_guard lock(mutex);
    return log;
  }

  // The order matters in both directions: settings and peer exist before the pump uses them, and
  // the pump and worker are destroyed before the log, its mutex and the peer.
  XmppPeer peer;
  XmppClientSettings settings{.User = "ann", .Host = "game.example", .Resource = "Tazu"};
  std::mutex mutex;
  Log log;
  Worker worker;
  XmppPump pump{worker.thread};
};

// Turns a status into one comparable line that names only what is set: false flags, empty texts
// and a priority of 0 leave no trace. The show appears as its enum number and the status text as
// its length, so a text of 300 characters reads "status=300".
std::string Describe(const Status& status) {
  return std::to_string(static_cast<int>(status.show)) + (status.Available ? " on" : " off") +
         (status.phone_capability ? " voice" : "") + (status.video_capability ? " video" : "") +
         (status.fileshare_capability ? " share" : "") +
         (status.is_chat_service_client ? " ours" : "") +
         (status.nick.empty() ? "" : " nick=" + status.nick) +
         (status.status.empty() ? "" : " status=" + std::to_string(status.status.size())) +
         (status.Priority ? " pri=" + std::to_string(status.Priority) : "");
}

TEST_F(Messenger, PresencesAreReadIntoStatusesAndSubscriptions) {
  // Each event gets its own prefix, so a stanza reported through the wrong event fails just as one
  // with wrong contents does.
  Start<PresencePushTask>([&](PresencePushTask& task) {
    task.StatusUpdate.Subscribe([&](const Status& s) { Note("status " + Describe(s)); }).Detach();
    task.MucStatusUpdate.Subscribe([&](const Status& s) { Note("muc " + Describe(s)); }).Detach();
    task.SubscriptionReceived.Subscribe([&](const Jid& j) { Note("asks " + j.Str()); }).Detach();
    task.SubscriptionReceivedAuto.Subscribe([&](const Jid& j) { Note("auto " + j.Str()); })
        .Detach();
    task.MucError
        .Subscribe(
            [&](const records::MucErrorEventArgs& e) { Note("muc error " + e.msg + " " + e.code); })
        .Detach();
    task.MucAuthenticationRequest
        .Subscribe([&](const MucAuthenticationRequestEventArgs& r) { Note("muc auth " + r.code); })
        .Detach();
  });
  // These prefixes stop inside a tag or an attribute value, and each case below supplies the rest.
  const std::string sync = "<x xmlns='http://game.example/protocol/roster-subsync' subscription=";
  const std::string muc_user = "<x xmlns='http://jabber.org/protocol/muc#user'>";
  const std::string caps = "<c xmlns='http://jabber.org/protocol/caps' node='";
  // Pairs a stanza with the line it must cause; an empty line means no event. An unknown show such
  // as "sleeping" counts like none (5), an unreadable priority stays 0, and a status text of 400
  // characters is cut to 300. Capabilities are matched as whole words, so "xvoice-v1" gives no
  // voice, while a tab separates words as a space does. A subscribe request is asked about when
  // its sync value is missing or "from", accepted automatically for "both", and dropped for "to".
  const std::pair<std::string, std::string> cases[] = {
      {"<presence from='b@x/r'/>", "status 5 on"},
      {"<presence from='b@x/r'><show>sleeping</show><priority>7</priority></presence>",
       "status 5 on pri=7"},
      {"<presence from='b@x/r'><show>xa</show><priority>high</priority></presence>", "status 2 on"},
      {"<presence from='b@x/r'><status>" + std::string(400, 's') + "</status></presence>",
       "status 5 on status=300"},
      {"<presence from='b@x/r'>" + caps +
           "http://game.example/client/caps' ext='voice-v1 video-v1'/>"
           "<x xmlns='vcard-temp:x:update'><nickname>Bo</nickname><photo>ab</photo></x></presence>",
       "status 5 on voice video ours nick=Bo"},
      {"<presence from='b@x/r'>" + caps + "other' ext='xvoice-v1\tshare-v1'/></presence>",
       "status 5 on share"},
      {"<presence from='b@x/r' type='unavailable'/>", "status 0 off"},
      {"<presence from='b@x/r' type='probe'/>", ""},
      {"<presence from='b@x' type='subscribe'/>", "asks b@x"},
      {"<presence from='b@x' type='subscribe'>" + sync + "'from'/></presence>", "asks b@x"},
      {"<presence from='b@x' type='subscribe'>" + sync + "'both'><item/></x></presence>",
       "auto b@x"},
      {"<presence from='b@x' type='subscribe'>" + sync + "'to'/></presence>", ""},
      {"<presence from='room@c/n' type='unavailable'>" + muc_user +
           "<item nick='N'/></x></presence>",
       "muc 1 off nick=N"},
      // Nicknames come without what would steer the text around them.
      {"<presence from='b@x/r'><x xmlns='vcard-temp:x:update'><nickname>\u202EoB\u2069"
       "</nickname></x></presence>",
       "status 5 on nick=oB"},
      {"<presence from='room@c/n' type='unavailable'>" + muc_user +
           "<item nick='\u2067N\u202A'/></x></presence>",
       "muc 1 off nick=N"},
      {"<presence from='room@c/n'>" + muc_user + "<status code='110'/></x></presence>",
       "muc auth 110"},
      {"<presence from='room@c' type='error'><x xmlns='http://jabber.org/protocol/muc'/>"
       "<error code='409'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>taken</text></error>"
       "</presence>",
       "muc error taken 409"},
      {"<presence from='room@c'><x xmlns='http://jabber.org/protocol/muc'/></presence>", ""},
  };
  std::size_t expected = 0;
  for (const auto& [stanza, line] : cases) {
    peer.Write(stanza);
    // A silent case is not waited for here. Had it caused a line, the log would be longer than
    // expected at the final check.
    if (line.empty()) continue;
    const Log heard = AwaitLog(++expected);
    EXPECT_EQ(heard.back(), line) << stanza.substr(0, 200);
  }
  // The last case is a silent one, so this settles once more and compares the exact number of
  // lines over all cases.
  EXPECT_EQ(AwaitLog(expected).size(), expected);
}

TEST_F(Messenger, OnlyTheServerMayPushTheRoster) {
  // The items go through the same listener for each push below, so the log shows only how many
  // pushes were accepted and what was read from them.
  Start<SubscriptionPushTask>([&](SubscriptionPushTask& task) {
    task.RosterUpdate
        .Subscribe([&](const RosterUpdateEventArgs& update) {
          Note(update.jid.Str() + " " + update.subscribe + " " + update.groupname + " " +
               update.name);
        })
        .Detach();
  });
  // A contact's name comes without what would steer the text around it.
  const std::string items =
      "<query xmlns='jabber:iq:roster'><item jid='cy@x' subscription='remove'/>"
      "<item jid='bo@x' subscription='both' name='\u202EoB\u2069'><group>Pals</group>"
      "<group>Other</group></item>"
      "</query></iq>";
  // Neither another user, nor a foreign domain, nor another resource of the player's own account
  // may change the roster.
  for (const std::string from : {"bob@game.example", "evil.example", "ann@game.example/other"}) {
    peer.Write("<iq type='set' id='f' from='" + from + "'>" + items);
  }
  // Has no sender, like the accepted p1 below, but a get is not a push, so it must report nothing.
  peer.Write("<iq type='get' id='g'>" + items);
  // Three senders are accepted: none at all, the player's own bare address and the server's
  // domain.
  peer.Write("<iq type='set' id='p1'>" + items);
  peer.Write("<iq type='set' id='p2' from='ann@game.example'>" + items);
  peer.Write("<iq type='set' id='p3' from='game.example'>" + items);
  // Of seven stanzas three count, and each yields one line although it has two items: the removal
  // of cy@x is not reported. Of the two groups only the first, Pals, is passed on.
  EXPECT_THAT(AwaitLog(3),
              ElementsAre("bo@x both Pals oB", "bo@x both Pals oB", "bo@x both Pals oB"));
  // Every accepted push must also be acknowledged with an empty result that bears its id.
  for (const char* id : {"p1", "p2", "p3"}) {
    EXPECT_EQ(peer.ReadStanzaWith(std::string("id=\"") + id),
              std::string("<iq type=\"result\" id=\"") + id + "\"/>");
  }
}

TEST_F(Messenger, RosterRequestsAreWrittenAsTheServerExpects) {
  Start<RosterOutTask>(
      [&](RosterOutTask& task) {
        // The resource of bo@x/r is dropped in the item below, and the empty name leaves no name
        // attribute.
        EXPECT_EQ(task.SendRequest(Jid("bo@x/r"), false, ""), XMPP_RETURN_OK);
        task.RosterError.Subscribe([&] { Note("error"); }).Detach();
      },
      records::RosterOutType::REMOVEBUDDY);
  const std::string removal = peer.ReadStanza();
  // The number in the id is not fixed, hence the pattern. The reply has to repeat the id, so it is
  // read from the stanza.
  EXPECT_THAT(removal, testing::MatchesRegex(
                           R"(<iq type="set" id="roster[0-9]+"><query xmlns="jabber:iq:roster">)"
                           R"(<item jid="bo@x" subscription="remove"/>)"
                           R"(</query></iq>)"));
  // The reply must come from the player's own account.
  peer.Write("<iq type='error' id='" + XmppPeer::AttrOf(removal, "id") + "' from='bo@x'/>");
  peer.Reply(removal, "", "error");
  EXPECT_THAT(AwaitLog(1), ElementsAre("error"));
}

TEST_F(Messenger, ARefusedOrLostVCardRequestIsAnError) {
  // Shared by the four requests of this test. The trailing word comes from error.set and tells a
  // failed upload from a failed fetch.
  const auto watch = [&](VCardTask& task) {
    task.VCardError
        .Subscribe([&](const VCardErrorEventArgs& error) {
          Note("error " + error.jid.Str() + (error.set ? " set" : " get"));
        })
        .Detach();
    task.BuddyVCardUpdated
        .Subscribe([&](const records::BuddyVCardUpdatedEventArgs& card) {
          Note("card " + card.jid.Str() + " " + card.nickName + " " + card.fileName);
        })
        .Detach();
  };
  // Start shows the task only to its build function, so the address is kept in order to call the
  // running task again. It is used before the reply that finishes the request.
  VCardTask* first = nullptr;
  Start<VCardTask>(
      [&](VCardTask& task) {
        watch(task);
        task.SendGet(Jid("bo@x/r"), "bo.png");
        first = &task;
      },
      false);
  const std::string fetch = peer.ReadStanza();
  EXPECT_THAT(fetch, testing::StartsWith(R"(<iq type="get" to="bo@x" id="vcard)"));
  // A second address, refused once the task has started, is kept for the error, but the reply
  // must still come from where the request went.
  worker.Run([&] { EXPECT_EQ(first->SendGet(Jid("cy@x"), "cy.png"), XMPP_RETURN_BADSTATE); });
  // The id is right and the type is result, so only the sender rules it out. If it were accepted,
  // a "card" line would stand where the error is expected.
  peer.Write("<iq type='result' id='" + XmppPeer::AttrOf(fetch, "id") + "' from='cy@x'/>");
  peer.Reply(fetch, "", "error");
  // The request went to bo@x, but the error names cy@x, the address of the refused second call.
  EXPECT_THAT(AwaitLog(1), ElementsAre("error cy@x get"));

  Start<VCardTask>(
      [&](VCardTask& task) {
        watch(task);
        task.SendGet(Jid("bo@x"), "bo.png");
      },
      false);
  // Any resource of the contact may answer; the nickname comes without what would steer text.
  const std::string second = peer.ReadStanza();
  peer.Write("<iq type='result' id='" + XmppPeer::AttrOf(second, "id") +
             "' from='bo@x/home'><vCard xmlns='vcard-temp'><NICKNAME>\u202DBo\u2069</NICKNAME>"
             "</vCard></iq>");
  // The file name is not in the reply; it is the one given to SendGet, kept by the task until the
  // card arrives.
  EXPECT_THAT(AwaitLog(2).back(), "card bo@x Bo bo.png");

  // An upload stays one though a fetch is asked of it later.
  VCardTask* upload = nullptr;
  Start<VCardTask>(
      [&](VCardTask& task) {
        watch(task);
        task.VCardSetOk.Subscribe([&] { Note("set"); }).Detach();
        task.SendSet({.m_nick = "Ann"});
        upload = &task;
      },
      true);
  const std::string set = peer.ReadStanza();
  EXPECT_THAT(set, testing::HasSubstr("<NICKNAME>Ann</NICKNAME>"));
  worker.Run([&] { EXPECT_EQ(upload->SendGet(Jid("cy@x"), ""), XMPP_RETURN_BADSTATE); });
  // Reply without a type stands for success here, and it must still be reported as an upload,
  // whatever the refused SendGet left behind.
  peer.Reply(set);
  EXPECT_EQ(AwaitLog(3).back(), "set");

  Start<VCardTask>(
      [&](VCardTask& task) {
        watch(task);
        // An empty nickname is left out of the card altogether, so the stanza has an empty vCard
        // and no NICKNAME element.
        task.SendSet({.m_nick = ""});
      },
      true);
  EXPECT_THAT(
      peer.ReadStanza(),
      testing::MatchesRegex(R"(<iq type="set" id="vcard[0-9]+"><vCard xmlns="vcard-temp"/></iq>)"));
  // The upload is still unanswered when the connection goes, which must end it with an error. Its
  // address is empty, hence the two spaces in the expected line.
  peer.Close();
  EXPECT_EQ(AwaitLog(4).back(), "error  set");
}

TEST_F(Messenger, TheKeepAliveTakesOneReplyToItsWatchedPing) {
  Start<EmptyStringTask>([&](EmptyStringTask& task) {
    // Called before Start, this already builds the stanza, so its contents can be read from the
    // task before anything is sent.
    EXPECT_EQ(task.SendEmptyString(), XMPP_RETURN_OK);
    EXPECT_THAT(task.stanza()->Str(), testing::HasSubstr("vonsk:ping"));
    task.Error.Subscribe([&] { Note("lost"); }).Detach();
  });
  const std::string watched = peer.ReadStanza();
  EXPECT_THAT(watched, testing::MatchesRegex(R"(<iq type="get" id="vonsk_ping[0-9]+">)"
                                             R"(<query xmlns="vonsk:ping"/></iq>)"));
  // An error counts as an answer, and its repeat is not taken for the plain ping's.
  peer.Reply(watched, "", "error");
  // The same id is answered twice. The first reply releases the plain ping; the second must be
  // neither an answer to that ping nor a reason to send another.
  peer.Reply(watched, "", "error");
  const std::string plain = peer.ReadStanza();
  EXPECT_NE(XmppPeer::AttrOf(plain, "id"), XmppPeer::AttrOf(watched, "id"));
  // The pause shows that no third ping follows, and the empty log after it that the connection was
  // not reported as lost.
  EXPECT_TRUE(peer.StaysSilent(std::chrono::milliseconds(100)));
  EXPECT_THAT(AwaitLog(0), ElementsAre());
}

}  // namespace
}  // namespace xmpp

namespace xmpp {
namespace {

TEST_F(Messenger, AOneWayAdditionEndsOnceItIsHandedOver) {
  // Only the contact's address is given; the first argument stays empty and leaves no trace in the
  // stanza. The id is the constant ADD, unlike the numbered ids of RosterOutTask, and the peer
  // sends no reply.
  Start<SubscriptionOutTask>(
      [&](SubscriptionOutTask& task) { EXPECT_EQ(task.Send(JID_EMPTY, "bo@x"), XMPP_RETURN_OK); });
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="set" id="ADD"><query xmlns="jabber:iq:roster">)"
                               R"(<item jid="bo@x"/></query></iq>)");
}

}  // namespace
}  // namespace xmpp
