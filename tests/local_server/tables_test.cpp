// The card-table stand-in, as a client on a socket sees it.
#include <arpa/inet.h>
#include <unistd.h>

#include "base/text.h"
#include "server_test.h"
#include "support/every_request/every_request.h"

namespace local_server {
namespace {

using testing::HasSubstr;

// A logged-in, available player who writes and reads raw stanzas.
class RawPlayer {
 public:
  // Connects and signs in before it returns, so a test can send requests at once.
  explicit RawPlayer(const LocalServer& server) {
    connection_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port and the address go in network byte order.
    const sockaddr_in address{AF_INET, htons(server.port()), {htonl(INADDR_LOOPBACK)}};
    // A reply that never comes makes recv give up after ten seconds, so the test fails instead of
    // hanging.
    const timeval patience{.tv_sec = 10};
    setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(connection_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // As "raw", with the password "pw".
    Write(
        "<stream:stream to='guest.game.example' xmlns='jabber:client' "
        "xmlns:stream='http://etherx.jabber.org/streams'><vonskauth "
        "xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><auth>AHJhdwBwdw==</auth></vonskauth>");
    // Requests have to wait until the sign-in has succeeded.
    ReadUntil("</success>");
    // The server greets an available player with pushes of its own, which the reply follows.
    Ask("hello",
        "<presence/><iq type='get' to='svc.game.example' id='hello'>"
        "<query xmlns='zarbo:iq:invitations'/></iq>");
  }
  ~RawPlayer() { close(connection_); }

  // Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the whole
  // test program with SIGPIPE.
  void Write(const std::string& text) { send(connection_, text.data(), text.size(), MSG_NOSIGNAL); }

  // Everything heard up to the end of `marker`; what follows it is kept for the next read.
  std::string ReadUntil(const std::string& marker) {
    char bytes[4096];
    // Looks at the kept text before it reads, since an earlier recv may have brought the marker
    // already. Searching all of heard_ also finds a marker split between two reads. A closed
    // connection or a time-out ends the loop.
    for (ssize_t count; heard_.find(marker) == std::string::npos &&
                        (count = recv(connection_, bytes, sizeof bytes, 0)) > 0;) {
      heard_.append(bytes, count);
    }
    const std::size_t end = heard_.find(marker);
    // Without the marker the caller gets all that was heard, so a failing check shows what came
    // instead.
    if (end == std::string::npos) return std::exchange(heard_, {});
    // With "ab</iq>cd" kept and the marker "</iq>", this returns "ab</iq>" and leaves "cd".
    std::string read = heard_.substr(0, end + marker.size());
    heard_.erase(0, end + marker.size());
    return read;
  }

  // Writes the request and gives its reply, which ends with the first "</iq>" or "/>" after its id.
  std::string Ask(const std::string& id, const std::string& request) {
    Write(request);
    // The server writes attributes in double quotes, whatever quotes the request used.
    std::string heard = ReadUntil("id=\"" + id + "\"");
    // The last "<iq" before the id begins the reply; pushes that came ahead of it are dropped
    // here.
    const std::size_t start = heard.rfind("<iq");
    std::string reply = heard.substr(start);
    // Reads the rest of the opening tag. If it ends with "/>", the reply has no content and is
    // complete; waiting for "</iq>" would then swallow a later stanza or time out.
    const std::string rest = ReadUntil(">");
    reply += rest;
    if (!rest.ends_with("/>")) reply += ReadUntil("</iq>");
    return reply;
  }

 private:
  int connection_;
  std::string heard_;
};

class Tables : public ServerTest {
 protected:
  // Connects once the base class has started the server.
  RawPlayer raw{*server};
};

// Puts its arguments in unescaped, so they must be fit for XML as they stand.
std::string Iq(const std::string& type, const std::string& to, const std::string& id,
               const std::string& query) {
  return "<iq type='" + type + "' to='" + to + "' id='" + id + "'>" + query + "</iq>";
}

TEST_F(Tables, AnswersEachRequestFromWhereThePlayerWouldLookForIt) {
  struct Case {
    std::string to;
    std::string query;
    std::string reply;
  };
  // The order matters, because new tables are numbered as they are asked for: createtable gets t1
  // and jointournament t2, while jointable goes to the t9 it names. A reply comes from the table
  // concerned, even when the request went to the services.
  const std::vector<Case> cases = {
      {"t4@tables.game.example", "<query xmlns='zarbo:iq:leavetable'/>",
       R"(<iq type="result" id="q" from="t4@tables.game.example">)"
       R"(<query xmlns="zarbo:iq:leavetable"/></iq>)"},
      {"t4@tables.game.example/seat",
       "<query xmlns='zarbo:iq:chooseindex'><index>3</index></query>",
       R"(<iq type="result" id="q" from="t4@tables.game.example/seat">)"
       R"(<query xmlns="zarbo:iq:chooseindex"><index>3</index></query></iq>)"},
      {"t4@tables.game.example",
       "<query xmlns='game:iq:chatactions'><playerid>bob</playerid><unblock/></query>",
       R"(<query xmlns="game:iq:chatactions"><playerid>bob</playerid><unblock/></query>)"},
      {"t4@tables.game.example", "<query xmlns='game:iq:changedealer'><index>2</index></query>",
       R"(<query xmlns="game:iq:changedealer"><index>2</index><cost>0</cost></query>)"},
      {"svc.game.example",
       "<query xmlns='zarbo:iq:createtable'><version>1.36</version><bootvalue>100</bootvalue>"
       "<money>5000</money><maxplayers>5</maxplayers><nolimit/><platform>android</platform>"
       "</query>",
       R"(<iq type="result" id="q" from="t1@tables.game.example"><query xmlns="zarbo:iq:createtable">)"
       R"(<bootvalue>100</bootvalue><money>5000</money><maxplayers>5</maxplayers><nolimit/>)"
       R"(<index>1</index></query></iq>)"},
      {"svc.game.example",
       "<query xmlns='zarbo:iq:jointable'><tableid>t9@tables.game.example/x</tableid></query>",
       R"(<iq type="result" id="q" from="t9@tables.game.example">)"},
      {"svc.game.example", "<query xmlns='zarbo:iq:jointournament'><level>3</level></query>",
       R"(<iq type="result" id="q" from="t2@tables.game.example">)"
       R"(<query xmlns="zarbo:iq:jointournament"><level>3</level></query></iq>)"},
      {"svc.game.example", "<query xmlns='game:iq:activetable'/>",
       R"(<query xmlns="game:iq:activetable"><table/></query>)"},
      {"game.example", "<query xmlns='game:iq:giftshash'/>", R"(<giftshash>gifts-1</giftshash>)"},
      // Only tables answer for tables, and only the services for the lobby and the stores.
      {"t4@tables.game.example", "<query xmlns='zarbo:iq:levels'/>", "Unknown request"},
      {"t4@tables.game.example", "<query xmlns='tazu:iq:gamestuff'/>", "Unknown request"},
      {"svc.game.example", "<query xmlns='zarbo:iq:leavetable'/>", "Unknown request"},
      {"t4@svc.game.example", "<query xmlns='zarbo:iq:leavetable'/>", "Unknown recipient"},
      {"eve@game.example", "<query xmlns='zarbo:iq:createtable'/>", "Unknown recipient"},
  };
  for (const Case& one : cases) {
    // A case may give just the part of the reply it is about. Each reply is read to its end, so
    // the id "q" can be used again.
    EXPECT_THAT(raw.Ask("q", Iq("set", one.to, "q", one.query)), HasSubstr(one.reply)) << one.query;
  }
}

TEST_F(Tables, PushesWhatATableWouldAndKeepsThePlayersAnswers) {
  // The stanza names no sender, recipient or id: the server fills in t1, the player and a new id,
  // and returns that id.
  const auto id = server->PushFromTable(
      "<iq type='set'><query xmlns='zarbo:iq:tableinfo'><type>classic</type></query></iq>", "raw");
  ASSERT_TRUE(id);
  EXPECT_THAT(raw.ReadUntil("</iq>"),
              HasSubstr(R"(<iq type="set" from="t1@tables.game.example" id=")" + *id +
                        R"(" to="raw@guest.game.example"><query xmlns="zarbo:iq:tableinfo">)"
                        R"(<type>classic</type></query></iq>)"));
  // Answers as a client would, with the push's id, under which the server keeps the answer.
  raw.Write("<iq type='result' to='t1@tables.game.example' id='" + *id + "'/>");
  // The next reply comes after the answer has been taken.
  raw.Ask("q", Iq("get", "svc.game.example", "q", "<query xmlns='zarbo:iq:invitations'/>"));
  // The answer is kept as XML written anew, with double quotes in place of the single ones sent.
  EXPECT_THAT(server->AnswersToPush(*id),
              testing::ElementsAre(R"(<iq type="result" to="t1@tables.game.example" id=")" + *id +
                                   R"("/>)"));

  // Any sender, id and kind of stanza; to nobody when the player is not online.
  EXPECT_EQ(server->PushFromTable("<message from='eve@game.example/x' id='m1'>"
                                  "<query xmlns='zarbo:iq:payperevent'/></message>"),
            "m1");
  // A sender and an id given in the stanza are kept.
  EXPECT_THAT(raw.ReadUntil("</message>"), HasSubstr(R"(from="eve@game.example/x" id="m1")"));
  EXPECT_TRUE(server->PushFromTable("<iq type='set'/>", "bob"));
  // An element left open is no complete stanza, so there is nothing to push and no id.
  EXPECT_FALSE(server->PushFromTable("<iq type='set'>", "raw"));
  EXPECT_FALSE(server->PushFromTable("", "raw"));
}

TEST_F(Tables, RepliesAsScriptedAndLetsPushesOvertakeHeldReplies) {
  // Replies are scripted by the namespace of the request's query, and hold for whichever table is
  // asked.
  ASSERT_TRUE(server->SetTableReply(
      "zarbo:iq:leavetable",
      TableReply{.type = "error", .content = "<error xmlns='zarbo:iq:leavetable'>No</error>"}));
  // Only the sender is set: the type stays "result", and the reply has no content at all, not the
  // usual query.
  ASSERT_TRUE(server->SetTableReply("zarbo:iq:see", TableReply{.from = "eve@game.example"}));
  // Content that is not well-formed is refused, and standup keeps its usual reply, as request "c"
  // shows.
  EXPECT_FALSE(server->SetTableReply("zarbo:iq:standup", TableReply{.content = "<query>"}));
  const std::string table = "t1@tables.game.example";
  EXPECT_EQ(raw.Ask("a", Iq("set", table, "a", "<query xmlns='zarbo:iq:leavetable'/>")),
            R"(<iq type="error" id="a" from="t1@tables.game.example">)"
            R"(<error xmlns="zarbo:iq:leavetable">No</error></iq>)");
  EXPECT_EQ(raw.Ask("b", Iq("set", table, "b", "<query xmlns='zarbo:iq:see'/>")),
            R"(<iq type="result" id="b" from="eve@game.example"/>)");
  EXPECT_THAT(raw.Ask("c", Iq("set", table, "c", "<query xmlns='zarbo:iq:standup'/>")),
              HasSubstr(R"(<query xmlns="zarbo:iq:standup"/>)"));
  // Without a value the script is removed, and the usual reply returns.
  server->SetTableReply("zarbo:iq:leavetable", std::nullopt);
  EXPECT_THAT(raw.Ask("d", Iq("set", table, "d", "<query xmlns='zarbo:iq:leavetable'/>")),
              HasSubstr(R"(type="result")"));

  // From here until the release, replies for tables wait while pushes go out at once.
  server->HoldTableReplies();
  raw.Write(Iq("set", table, "e", "<query xmlns='zarbo:iq:leavetable'/>"));
  // A puzzle request is answered all the same.
  raw.Ask("f", Iq("set", "svc.game.example", "f", "<query xmlns='tazu:iq:gamestuff'/>"));
  server->PushFromTable(
      "<iq type='set'><query xmlns='zarbo:iq:updateseat'><leave>bob</leave></query></iq>");
  // Both the request "e" and the push have been made by now, so "e" was held while the push
  // overtook it.
  server->ReleaseTableReplies();
  // Reads up to the held reply. The push must be in this text, that is, before the reply.
  const std::string heard = raw.ReadUntil(R"(id="e")");
  EXPECT_THAT(heard, HasSubstr("zarbo:iq:updateseat"));
  // Ask has already taken the puzzle reply in full, so none of it may turn up here.
  EXPECT_THAT(heard, testing::Not(HasSubstr("tazu:iq:")));
}

TEST_F(Tables, AnswerEveryCardTableRequestOfTheGameOnce) {
  Player ann(*server, "ann");
  for (const support::CardTableRequest& request : support::EveryCardTableRequest()) {
    // Lives longer than the watching below, which writes to it.
    std::vector<support::Outcome> outcomes;
    {
      const auto watching =
          request.Watch(ann.jabber, [&](const auto& outcome) { outcomes.push_back(outcome); });
      request.Send(ann.jabber);
      // Replies come in order, and this one is none of theirs.
      *Player::Await(ann.jabber.OnGetPdmsListSuccess, ann.jabber.OnGetPdmsListError,
                     [&] { ann.jabber.GetPdmsList(); });
    }
    // Silence cannot be waited for, so the list request above marks the point by which any reply
    // would have come. The count also guards the access to outcomes[0].
    ASSERT_EQ(outcomes.size(), request.answered ? 1U : 0U) << request.ns;
    if (request.answered) {
      EXPECT_EQ(outcomes[0].error, std::nullopt) << request.ns;
    }
  }
}

}  // namespace
}  // namespace local_server
