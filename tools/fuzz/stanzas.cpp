// What a server says to a real session, over a connection that exists only in memory.
//
// Nearly every change to XML text breaks it, and would get no further than the parser. So an input
// is an outline of one IQ, which is sent as the reply to the request in that namespace, or else as
// a push:
//
//   tazu:iq:getreward result world(1)rewards(gems(3))
//
// An input that begins with "<" is instead the server's whole side of the stream, login included.
// A reply comes from the request's addressee; a push in a namespace that is not the puzzle game's
// comes from the table "t1@tables.game.example", as card tables push.
#include <fmt/core.h>

#include <atomic>
#include <latch>

#include "base/run_state.h"
#include "base/text.h"
#include "fuzz/target.h"
#include "session/vonsk_game_jabber.h"
#include "support/every_request/every_request.h"
#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/protocol/xmpp_async_socket.h"
#include "xmpp/xml/xml_element.h"

namespace fuzz {
namespace {

using support::XmppPeer;
using xmpp::XmlElement;

constexpr std::string_view kGameNamespace = "tazu:iq:";
constexpr std::string_view kTable = "t1@tables.game.example";
// The client's chat message that tells the server that every request has been sent.
constexpr std::string_view kOver = "Over to you";

// The address given here has to agree with User and Domain in the settings that Run logs in with.
std::string Greeting() {
  return std::string(XmppPeer::kHeader) + XmppPeer::Success("ann@game.example/Tazu");
}

Inputs Seeds() {
  // The first four are whole streams, since they begin with "<". The one with the failure takes
  // the header alone, because a login that is refused must not be preceded by Success.
  Inputs seeds = {
      Greeting() + "<message type='chat'><body>b</body><x xmlns='jabber:x:delay'/></message>",
      Greeting() + "<message type='error'><error code='4'>e</error></message><iq type='get'/>",
      Greeting() + "<iq type='result' id='ping1'/><stream:error/></stream:stream>",
      std::string(XmppPeer::kHeader) + "<failure><missing-username xmlns='google:auth'/></failure>",
      "tazu:iq:getpuzzles error ptype(CREATED))error(0 Puzzles)",
      "tazu:iq:getchallenges result Puzzles(puzzle(friends(to_or_from(remaining_time(1.5)))))",
      "tazu:iq:getchallengeresult result Puzzles(puzzle(friends(to_or_from(fbid(bob)))))",
      "tazu:iq:getstoreinformation result storeList(hints(hint(cost(5)))lives(life(cost(5))))",
      "tazu:iq:gamestuff result store_tabs(lives,HINTS,0)sharevia(Gmail)",
      "tazu:iq:leaderboard result leader(level(2)vcard(http://x/é))",
      "tazu:iq:updatemoney set money(150)solve(4)",
      "tazu:iq:receiveplayerprogress result progress(world(1_0_5))",
      "tazu:iq:receivechallenge result puzzle(remaining_time(7))",
      "tazu:iq:receivechallengeresult result puzzle(rtype(LOSE))",
      "tazu:iq:receivedalert result alert_type(claimlife)",
      "tazu:iq:asktomigrate result message(m)",
      "tazu:iq:achievementfinish result type(dailychallenge)",
      "tazu:iq:getcurrentlives result count(3)",
      "vonsk:game:contacts set friend(money(5)gender(M))end()",
      "vonsk:game:adminmessage set message_type(url)block_game(True)",
      "vonsk:game:vcards result id(bob@guest.game.example)vcard(QUJD)",
      "game:iq:fbpost set post(p)",
      "game:iq:pdm result pdm(p)",
      "game:iq:promotions result app(name(n))",
  };
  // One plain result for each known verb, so that mutations start from every request and not only
  // from those with a fuller reply above.
  for (const support::GameRequest& request : support::EveryRequest()) {
    seeds.push_back(fmt::format("{}{} result puzzle(world(1))", kGameNamespace, request.verb));
  }
  return seeds;
}

struct Outline {
  // Each TakeWord shortens the parameter that the next initializer reads, so this works only while
  // ns, type and body are declared in this order.
  explicit Outline(std::string_view text) : ns(TakeWord(text)), type(TakeWord(text)), body(text) {}

  // Cuts the first word and the one space after it off the front of text. Without a space the
  // whole text is the word and text ends empty; the std::min keeps the removal within bounds then.
  // Later spaces stay in the body, as in "error(0 Puzzles)".
  static std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
  }

  // The body begins inside the query, and one ")" too many leaves that.
  XmlElement ToIq(std::string_view id, std::string_view from) const {
    // The count includes the iq and the query, so 14 elements can nest below the query. A "("
    // beyond that is kept as a letter, and the ")" meant for it closes the element around it
    // instead.
    constexpr std::size_t kDeepest = 16;
    XmlElement iq({"jabber:client", "iq"});
    iq.AddAttr({"", "type"}, type);
    iq.AddAttr({"", "id"}, id);
    if (!from.empty()) iq.AddAttr({"", "from"}, from);
    // The last pointer is the innermost open element, and only that one gets children, so no open
    // element gains a sibling while a pointer to it is held. In "ptype(CREATED))error(0 Puzzles)"
    // the second ")" closes the query, and error becomes a child of the iq beside it.
    std::vector<XmlElement*> open = {&iq, &iq.AddChild({ns, "query"})};
    std::string word;
    for (const char c : body) {
      // The letters gathered so far are the new element's name; those gathered before a ")" are
      // the closing element's text. In "money(150)solve(4)", money holds 150 and solve holds 4.
      // Letters that no bracket follows are dropped at the end.
      if (c == '(' && open.size() < kDeepest) {
        open.push_back(&open.back()->AddChild({ns, std::exchange(word, {})}));
      } else if (c == ')' && open.size() > 1) {
        open.back()->AddText(std::exchange(word, {}));
        open.pop_back();
      } else {
        // A ")" arriving when only the iq is open lands here as a letter, so the iq itself is
        // never closed.
        word += c;
      }
    }
    return iq;
  }

  std::string_view ns;
  std::string_view type;
  std::string_view body;
};

// Plays the server, on the session's worker: it greets, waits for kOver, answers and hangs up.
class ScriptedSocket final : public xmpp::XmppAsyncSocket, private xmpp::MessageHandler {
 public:
  // The view is not copied, so the input has to outlive the socket. RequireCurrent takes the
  // thread that builds the socket, which must therefore be the session's worker.
  explicit ScriptedSocket(std::string_view input) : input_(input) {}

  SocketState state() const override { return SocketState::STATE_OPEN; }
  int error() const override { return 0; }
  int GetError() const override { return 0; }

  bool Connect(const xmpp::TalkSocketAddress&) override {
    // Posting, instead of raising Connected here, lets Connect return before the session hears of
    // the connection.
    worker_.Post(this, kGreet);
    return true;
  }
  bool Read(std::span<char> buffer, std::size_t& length_read) override {
    // Hands over what fits and keeps the rest: 10 unread bytes and a buffer of 4 give reads of 4,
    // 4 and 2, and then false.
    length_read = unread_.copy(buffer.data(), buffer.size());
    unread_.erase(0, length_read);
    return length_read > 0;
  }
  bool Write(std::string_view bytes) override {
    written_ += bytes;
    // Only the bytes of this call are searched. Searching written_ would post another kAnswer for
    // every write after the message.
    if (base::Contains(bytes, kOver)) worker_.Post(this, kAnswer);
    return true;
  }
  bool Close() override { return false; }
  void Destructor() override {}
  bool StartTls(std::string_view) override { return false; }

 private:
  enum MessageId { kGreet, kAnswer };

  // An outline takes two steps, the greeting and then the answer with the close. A raw stream is
  // delivered and closed in the first. unread_ has to be filled before EventRead is raised, and
  // Closed comes last, so that the session can read everything before it hears of the end.
  void OnMessage(xmpp::Message& message) override {
    const bool raw = input_.starts_with('<');
    if (message.messageID == kGreet) {
      Connected.Raise();
      unread_ = raw ? std::string(input_) : Greeting();
    } else if (!raw) {
      unread_ = Answer();
    }
    EventRead.Raise();
    if (raw || message.messageID == kAnswer) Closed.Raise();
  }

  std::string Answer() const {
    const Outline outline(input_);
    // Both quotes belong to the search, so "zarbo:iq:broadcast:turn" does not match a query in
    // "zarbo:iq:broadcast:turnupdate". If a namespace was requested more than once, the first
    // request is answered.
    const auto query = written_.find(fmt::format("<query xmlns=\"{}\"", outline.ns));
    if (query == written_.npos) {
      return outline.ToIq("push", outline.ns.starts_with(kGameNamespace) ? "" : kTable).Str();
    }
    // The last "<iq" before the query opens the request that holds it. Its id lets the session
    // match the reply, and its addressee becomes the sender.
    const std::string request = written_.substr(written_.rfind("<iq", query));
    return outline.ToIq(XmppPeer::AttrOf(request, "id"), XmppPeer::AttrOf(request, "to")).Str();
  }

  std::string_view input_;
  xmpp::TalkThread& worker_ = xmpp::TalkThread::RequireCurrent();
  std::string written_;
  std::string unread_;
};

// The pointer leads into the list that EveryRequest gives and is used until Run ends, so that list
// has to last as long. A verb counts only behind kGameNamespace.
const support::GameRequest* FindRequest(std::string_view ns) {
  if (!ns.starts_with(kGameNamespace)) return nullptr;
  for (const support::GameRequest& request : support::EveryRequest()) {
    if (request.verb == ns.substr(kGameNamespace.size())) return &request;
  }
  return nullptr;
}

// Compares the whole namespace, because card-table requests are spread over several prefixes.
const support::CardTableRequest* FindTableRequest(std::string_view ns) {
  for (const support::CardTableRequest& request : support::EveryCardTableRequest()) {
    if (request.ns == ns) return &request;
  }
  return nullptr;
}

// Replies and pushes of the card tables, one of each namespace, with the numbers and lists that
// they are read for.
Inputs CardTableSeeds() {
  Inputs seeds = {
      "zarbo:iq:tableinfo set type(classic)timeout(30000)current(current_timeout(5000)chaalmin(10)"
      "show()needchips(5))dealer(2)",
      "zarbo:iq:tableinfo set timeout()current()",
      "zarbo:iq:updateseat set seat(player(bob)money(5))timedout()kill(bye)",
      "zarbo:iq:updateseat get leave(bob@game.example)",
      "zarbo:iq:invitation set sender(bob)tabletype(private)bootvalue(100)destroy()",
      "zarbo:iq:broadcast:leader set player(bob)",
      "zarbo:iq:broadcast:turn set player(bob)current(current_timeout(9)chaalmax(99))",
      "zarbo:iq:broadcast:turnupdate set player(bob)current(chaalinc(x))",
      "zarbo:iq:broadcast:winner set timeout(5000)player(index(1)cards(card(a)))",
      "zarbo:iq:winners set seat(info(handinfo(pair)kickers(card(k))))",
      "zarbo:iq:buttonorder get button1(index(2)claimurl(u))",
      "zarbo:iq:broadcast:tournamentinfo set timeout(15000)message(m)bootvalue(5)",
      "game:iq:broadcast:tablemoneyupdate set player(bob)money(5)",
      "game:iq:buygiftRes set cost(10)",
      "game:iq:recvgift set from_id(bob)to_id(cy)index(7)",
      "zarbo:iq:createtable result bootvalue(100)index(2)fast()",
      "zarbo:iq:invitations result invitation(tableid(t2@tables.game.example)time(5)bootvalue(1))",
      "zarbo:iq:levels result levels(level(100)maxblinds(4))levels()",
      "zarbo:iq:variationname result variation(name(joker)document(d))",
      "tazu:iq:playerinfo result money(5)achievement(name(n)imageurl(u))blocked()",
      "game:iq:playertableinfo result join()tableid(t2@tables.game.example)",
      "game:iq:dealersitems result rowcount(4)dealeritem(index(1)tips(99))",
      "game:iq:themeitems result count(3)category(themeitem(index(2)hash(h)))",
      "game:iq:purchasetheme result index(2)url(u)",
      "game:iq:giftitems result count(4)live_url(u)category(giftitem(index(7)))",
      "game:iq:changedealer error error(no)",
      "game:iq:activetable result table(t1@tables.game.example/x)",
      "zarbo:iq:see error query(error(no))",
  };
  for (const support::CardTableRequest& request : support::EveryCardTableRequest()) {
    seeds.push_back(fmt::format("{} result index(1)", request.ns));
  }
  return seeds;
}

// No outcome is watched for these three. They are sent so that Answer finds a request to reply to;
// without them the same outline would go out as a push.
void SendSessionRequest(session::Jabber& jabber, std::string_view ns) {
  if (ns == "vonsk:game:vcards") jabber.GetVCard("bob", "bob.png", "hash", "");
  if (ns == "game:iq:pdm") jabber.GetPdmsList();
  if (ns == "game:iq:promotions") jabber.GetPromotionalGames("android");
}

void Run(std::string_view input) {
  // Many inputs run in one process, and a finding has to come from its own input, not from what an
  // earlier session left behind.
  base::ResetRunState();
  // ScriptedSocket ignores the address, so nothing is dialled. TableService is the domain of
  // kTable, from which table pushes come.
  const xmpp::XmppClientSettings settings{
      .User = "ann",
      .Server = xmpp::TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", 1),
      .Domain = "game.example",
      .GameService = records::Jid("svc.game.example"),
      .TableService = records::Jid("tables.game.example"),
  };
  // Handlers count on these two from the worker, so they are declared before jabber and destroyed
  // after it.
  std::latch closed(1);
  std::atomic<int> outcomes = 0;
  session::VonskGameJabber jabber(settings);
  jabber.MakeSocket = [input] { return std::make_unique<ScriptedSocket>(input); };
  // Subscribed before DoLogin, since a short raw stream may be over before the next line here
  // runs.
  const auto hearing = jabber.LoggedOut.Subscribe([&] { closed.count_down(); });
  base::Subscriptions watching;

  jabber.DoLogin();
  // A raw stream gives a word that begins with "<", which matches no namespace, so no request is
  // sent for it.
  const std::string_view ns = Outline(input).ns;
  const support::GameRequest* request = FindRequest(ns);
  if (request) {
    // Watching starts before sending, so that an early outcome is counted too.
    watching = request->Watch(jabber, [&](const support::Outcome&) {
      ++outcomes;
      outcomes.notify_one();
    });
    request->Send(jabber);
  }
  // Some card-table requests are meant to tell nothing of some replies, so none is waited for.
  const support::CardTableRequest* table_request = FindTableRequest(ns);
  std::atomic<int> table_outcomes = 0;
  base::Subscriptions table_watching;
  if (table_request) {
    table_watching =
        table_request->Watch(jabber, [&](const support::Outcome&) { ++table_outcomes; });
    table_request->Send(jabber);
  }
  SendSessionRequest(jabber, ns);
  // This has to follow every request: the socket composes its answer on seeing this text, from
  // what was written up to then.
  jabber.SendMessage(settings.GameService, std::string(kOver));
  // A session that never reports the logout hangs here, which is itself a finding.
  closed.wait();

  // A request that the close cut off hears of it in the worker's next step.
  if (request) outcomes.wait(0);
  // The counts are read only after this, so that an outcome raised while the session is taken down
  // is counted as well.
  jabber.ClearJabber(false);
  Require(outcomes == (request ? 1 : 0), "a request has exactly one outcome");
  Require(table_outcomes <= 1, "a card-table request has at most one outcome");
}

}  // namespace

// The two targets differ only in their seeds, so an input found by one can be replayed with the
// other.
const Target kStanzas{"stanzas", Seeds, Run};
const Target kCardTables{"card_tables", CardTableSeeds, Run};

}  // namespace fuzz
