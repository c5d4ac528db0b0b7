/*
 * Runs a local server and talks to it in two ways: through Player, a real client, and through raw
 * bytes on a plain socket, for input that a proper client would not send. Say and SayTo return
 * what the server wrote until it closed, so raw scripts end the stream or provoke an error to
 * avoid waiting for the timeout. Get fetches web addresses from the same server. Several tests
 * change options and then call Restart, after which earlier addresses and players should not be
 * relied on.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "local_server/data/starting_data.h"
#include "local_server/net/listener.h"
#include "platform/http.h"
#include "server_test.h"
#include "support/every_request/every_request.h"
#include "xmpp/xml/xml_tokenizer.h"

namespace local_server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using xmpp::XmppError;

class Server : public ServerTest {
 protected:
  static inline const std::string kHeader =
      "<stream:stream to='guest.game.example' xmlns='jabber:client' "
      "xmlns:stream='http://etherx.jabber.org/streams'>";
  // As "raw", with the password "pw".
  static inline const std::string kLogin =
      kHeader +
      "<vonskauth xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><auth>AHJhdwBwdw==</auth></vonskauth>";

  // Writes `text` on a connection of its own, and gives all that comes until the server closes it.
  std::string Say(const std::string& text) { return SayTo(server->port(), text); }
  // The socket is blocking, and a silent server is given ten seconds per read. A timeout ends the
  // loop just as a close does, so the caller gets what was heard so far and no sign of which it
  // was. The connect check is an EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  std::string SayTo(std::uint16_t port, const std::string& text) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a write to a connection that the server has already closed into an error;
    // otherwise SIGPIPE would end the whole test program.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    std::string heard;
    char bytes[4096];
    for (ssize_t count; (count = recv(connection, bytes, sizeof bytes, 0)) > 0;) {
      heard.append(bytes, count);
    }
    close(connection);
    return heard;
  }

  // Blocks by polling, with no time limit of its own, until the download reports that it is done.
  platform::HttpResponse Get(const std::string& address) {
    const auto download = http->Get(address);
    while (!download->IsDone()) std::this_thread::sleep_for(200us);
    return download->Response();
  }

  std::unique_ptr<platform::Http> http = platform::MakeDesktopHttp();
};

// Answers a client's first bytes with sends of the given sizes, then closes.
class Sender final : public LinkHandler {
 public:
  Sender(Link& link, std::vector<std::size_t> sizes) : link_(link), sizes_(std::move(sizes)) {}

  void OnBytes(std::string_view) override {
    // The exchange empties sizes_ before the first send, so if the client's bytes arrive in more
    // than one piece, the later calls send nothing more.
    for (const std::size_t size : std::exchange(sizes_, {})) link_.Send(std::string(size, 'x'));
    link_.Close();
  }
  void OnClosed() override {}

 private:
  Link& link_;
  std::vector<std::size_t> sizes_;
};

// The number of unread sends matters here, not just the bytes: two sends of 40 MB, 80 MB in all,
// must arrive whole, while forty sends of 1 MB, half as much, must be cut short. All sends are
// made within one OnBytes call, so they pile up faster than the client reads.
TEST_F(Server, AFewLargeRepliesGoWholeButAClientThatLeavesManyUnreadIsDropped) {
  constexpr std::size_t kMegabyte = 1 << 20;
  for (const auto& [sizes, whole] : std::vector<std::pair<std::vector<std::size_t>, bool>>{
           {{40 * kMegabyte, 40 * kMegabyte}, true},
           {std::vector<std::size_t>(40, kMegabyte), false}}) {
    // Port 0 lets the system choose a free port, which listener.port() then tells.
    Listener listener(0, [&](Link& link) { return std::make_unique<Sender>(link, sizes); });
    listener.Start();
    const std::size_t heard = SayTo(listener.port(), "hello").size();
    const std::size_t sent = std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
    EXPECT_EQ(heard == sent, whole) << heard << " of " << sent;
  }
}

TEST_F(Server, EveryRequestHasExactlyOneOutcome) {
  ASSERT_EQ(support::EveryRequest().size(), 49U);
  const Player bob(*server, "bob", "secret", "game.example");
  for (const char* host : {"guest.game.example", "game.example"}) {
    Player ann(*server, "ann", "secret", host);
    for (const support::GameRequest& request : support::EveryRequest()) {
      std::vector<support::Outcome> outcomes;
      {
        // The watch must be in place before the request is sent and must last until the closing
        // round trip is over. Once that later reply has come, an outcome still absent is not
        // merely slow, and a second one would have been counted too.
        const auto watching =
            request.Watch(ann.jabber, [&](const auto& outcome) { outcomes.push_back(outcome); });
        request.Send(ann.jabber);
        // Replies come in order, and this one is none of the 49.
        *Player::Await(ann.jabber.OnGetPdmsListSuccess, ann.jabber.OnGetPdmsListError,
                       [&] { ann.jabber.GetPdmsList(); });
      }
      ASSERT_EQ(outcomes.size(), 1U) << request.verb;
      // Many name a level or a challenge that does not exist, but none may go unrecognised.
      EXPECT_THAT(outcomes[0].error.value_or(""),
                  Not(testing::AnyOf("Unknown request", HasSubstr("Error occured"),
                                     HasSubstr("went wrong"), HasSubstr("could not"))))
          << request.verb;
    }
  }
}

TEST_F(Server, ChecksPasswordsAndKeepsNoneOfThem) {
  EXPECT_TRUE(Player(*server, "ann", "tell-nobody").Sync().jid);
  // Logs in and waits to be logged out again, then gives the reason. A login that was wrongly
  // accepted would leave Until without the event it waits for.
  const auto refusal = [&](const char* user, const char* password, const char* host) {
    Player player(*server, user, password, host);
    return player.Until([](auto& heard) { return heard.logged_out.has_value(); }).logged_out->error;
  };
  EXPECT_EQ(refusal("ann", "wrong", "guest.game.example"), XmppError::ERROR_UNAUTHORIZED);
  EXPECT_EQ(refusal("sample-ada", "", "game.example"), XmppError::ERROR_UNAUTHORIZED);
  EXPECT_EQ(refusal("../a", "x", "game.example"), XmppError::ERROR_UNAUTHORIZED);
  // The password is the right one here, so it is the unknown host that ends the login, and with a
  // stream error instead of a refusal.
  EXPECT_EQ(refusal("ann", "tell-nobody", "other.example"), XmppError::ERROR_STREAM);
  // The server is destroyed first, so that it no longer writes to the database while the file is
  // searched for the password.
  server.reset();
  EXPECT_FALSE(base::Contains(base::ReadFile(folder / "server/server.db").value(), "tell-nobody"));
}

TEST_F(Server, ASecondLoginReplacesTheFirst) {
  Player first(*server, "ann");
  Player second(*server, "ann");
  EXPECT_EQ(
      first.Until([](auto& heard) { return heard.logged_out.has_value(); }).logged_out->subcode,
      100);
  // The win is worth 2 gems on top of the 50 that a new account holds, which shows that the second
  // connection is fully served after it has taken over.
  second.Win("1_0_0");
  EXPECT_EQ(second.Sync().gems, 52);
}

// Ann stays connected throughout. Her Sync at the end is the real check that none of the bad
// connections disturbed the server or her account.
TEST_F(Server, BadInputEndsItsOwnConnectionAndNoOther) {
  Player ann(*server, "ann");
  for (const std::string& text :
       {std::string("GET / HTTP/1.1\r\n\r\n"), kLogin + "<a></b>", std::string("<html>"),
        kLogin + base::ReplaceAll(std::string(300, '.'), ".", "<a>")}) {
    EXPECT_THAT(Say(text), HasSubstr("<stream:error>")) << text;
  }
  // Well-formed, but sent without a login: the server must answer with a failure and must not
  // reply to the request itself.
  EXPECT_THAT(Say(kHeader + "<iq type='set'><query xmlns='tazu:iq:gamestuff'/></iq>"),
              testing::AllOf(HasSubstr("<failure"), Not(HasSubstr("<iq"))));
  // What comes back from this much larger stanza is not checked; it counts only that the server
  // goes on. The next one, at 1.1 million characters, must be refused by name.
  Say(kLogin + "<iq>" + std::string(9'000'000, 'x'));
  EXPECT_THAT(Say(kLogin + "<iq>" + std::string(1'100'000, 'x')), HasSubstr("Stanza too large"));
  // Also before a login, a tag that would have the reader compare attributes at length.
  std::string wide = kHeader + "<iq";
  for (int i = 0; i < 100'000; ++i) wide += " a" + std::to_string(i) + "=''";
  // The work counter covers earlier parsing as well, so its value is taken now and the test looks
  // at the difference.
  const xmpp::XmlWork before = xmpp::XmlWorkDone();
  EXPECT_THAT(Say(wide + "/>"), HasSubstr("<stream:error>"));
  // Logged in as one player, this names the service as sender and ann as receiver. Had the server
  // passed it on, she would have heard of 999 gems; her Sync must still give 50.
  const std::string late =
      kLogin +
      "<iq type='set' id='1' from='svc.game.example' to='ann@guest.game.example/Tazu'>"
      "<query xmlns='tazu:iq:updatemoney'><money>999</money></query></iq></stream:stream>";
  Say(late);
  // Served on the same thread as the wide tag, and so after it.
  EXPECT_EQ(ann.Sync().gems, 50);
  // The limit grows with the length of the input. Comparing 100,000 attribute names pair by pair
  // would take about 5 billion comparisons, growing with the square of their number.
  EXPECT_LE(xmpp::XmlWorkDone().compared - before.compared,
            xmpp::XmlTokenizer::kMaxAttributes * (wide.size() + late.size()));
}

TEST_F(Server, AnswersEveryRequestButNoResultAndPushesNothingBeforePresence) {
  const std::string heard =
      Say(kLogin +
          "<iq type='result' id='r'/><iq type='get' id='p'><query xmlns='google:relay'/></iq>"
          "<iq type='get' id='u' to='svc.game.example'><query xmlns='new'/></iq>"
          "<iq type='set' id='w'><query xmlns='tazu:iq:updatecurrentuserinformation'>"
          "<record>1_0_0</record></query></iq><iq type='get' id='e'/></stream:stream>");
  // EndsWith pins down everything after the login's success: nothing for "r", which is itself a
  // result, then one reply each for "p", "u", "w" and "e" in that order. No presence was sent, so
  // a push set off by the record in "w" would show up between them and fail the match.
  EXPECT_THAT(heard,
              testing::EndsWith(
                  R"(</success><iq type="result" id="p"><query xmlns="google:relay"/></iq>)"
                  R"(<iq type="error" id="u" from="svc.game.example"><query xmlns="new"/>)"
                  R"(<error xmlns="new">Unknown request</error></iq><iq type="result" id="w">)"
                  R"(<query xmlns="tazu:iq:updatecurrentuserinformation"/></iq>)"
                  R"(<iq type="error" id="e"><query xmlns=""/>)"
                  R"(<error xmlns="">Unknown request</error></iq></stream:stream>)"));
}

TEST_F(Server, PassesOnWhatItsOperatorSaysAndKeepsPlayersOutDuringMaintenance) {
  Player ann(*server, "ann");
  server->Announce({.message = "News"});
  server->RequestPost("Post");
  server->AskToMigrate("Move?");
  server->SetLives(2);
  EXPECT_THAT(ann.Sync().notices, testing::UnorderedElementsAre("News", "Post", "Move?", "2"));

  EXPECT_EQ(Get(server->MaintenanceAddress()).body, "false");
  server->SetMaintenance(true);
  EXPECT_EQ(Get(server->MaintenanceAddress()).body, "true");
  ann.Until([](auto& heard) { return heard.logged_out.has_value(); });
  // During maintenance the connection is closed without a word, not even a stream header.
  EXPECT_EQ(Say(kLogin), "");
  server->SetMaintenance(false);
  EXPECT_EQ(Player(*server, "ann").Sync().gems, 50);

  // Each of the two clashes uses one port that the running server holds. The data folder is a
  // different one, so the ports are what the constructor has to fail on.
  EXPECT_THROW(LocalServer({.data_dir = folder / "b", .port = server->port()}), std::exception);
  EXPECT_THROW(LocalServer({.data_dir = folder / "b", .http_port = server->http_port()}),
               std::exception);
}

TEST_F(Server, SendsOtherLevelsOnlyWhenItsDataListsSome) {
  // Logs in afresh on each call, because Restart puts another server in the place of the one that
  // the first call used.
  const auto offered = [&] {
    Player ann(*server, "ann");
    const auto set = ann.Ask(&J::GetCurrentLevelSet, &J::OnGetCurrentLevelSetSuccess,
                             &J::OnGetCurrentLevelSetError);
    const auto choice =
        ann.Ask(&J::GetEditorsPuzzles, &J::OnGetEditorsPuzzleSuccess, &J::OnGetEditorsPuzzlesError,
                records::PuzzleQuery{"EDITORSCHOICE"});
    const auto key = ann.Ask(&J::GetCurrentLevelSetHash, &J::OnGetCurrentLevelSetHashSuccess,
                             &J::OnGetCurrentLevelSetHashError);
    return std::tuple(*key == "default", set->size(), choice->size());
  };
  EXPECT_EQ(offered(), std::tuple(true, 0U, 0U));
  const std::string levels = R"([{"grid": ")" + kGrid + R"(", "solution": "0,", "level": 4}])";
  options.starting_data_patch =
      R"({"level_set": )" + levels + R"(, "editors_choice": )" + levels + "}";
  Restart();
  EXPECT_EQ(offered(), std::tuple(false, 1U, 1U));
}

TEST_F(Server, WithItsOwnDataLeavesNoScreenEmptyAndNoLinkDead) {
  // Assigning the whole struct drops whatever the fixture had put in options, including its patch,
  // so the server runs on its own starting data.
  options = {.data_dir = folder / "fresh", .social = true};
  Restart();
  Player ann(*server, "ann");
  for (const char* list : {"TOPRATED", "COMMUNITYLEVELNEW", "BYFRIENDS"}) {
    EXPECT_EQ(ann.Levels(list).error, "");
  }
  EXPECT_EQ(ann.Alerts().size(), 3U);
  EXPECT_EQ(ann.Ask(&J::GetChallengedPuzzles, &J::OnGetChallengedPuzzleSuccess,
                    &J::OnGetChallengedPuzzlesError, "RECEIVED")
                ->size(),
            1U);
  const auto store = *ann.Ask(&J::GetStoreInfo, &J::OnStoreInfoSuccess, &J::OnStoreInfoError);
  const records::StoreInfo offer = store.Find(records::StoreOptions::Hints)->at(0);
  // Buys the first hint offer at exactly the price the store quotes, so the list of offers and the
  // purchase check have to agree.
  EXPECT_EQ(ann.BuyHints(offer.HintType, offer.Count, offer.Cost), "");

  const auto stuff = *ann.Ask(&J::GetGameStuff, &J::OnGameStuffSuccess, &J::OnGameStuffError);
  EXPECT_TRUE(stuff.ShowCreateLevelButton && stuff.ShowCommunityLevelButton);
  EXPECT_GT(stuff.RefillTime, 0);
  EXPECT_FALSE(stuff.StoreTabs.empty());

  std::vector<std::string> links = {
      stuff.TutorialURL, stuff.FaqURL,   stuff.LegalURL,
      stuff.TnCURL,      stuff.ShareURL, server->PictureAddress() + "v2.2/ann/picture?width=200"};
  // The icons are taken from the data itself, so one that is named there but has no picture to
  // serve fails the test.
  const StartingData data = LoadStartingData("");
  for (const auto& goals : {data.achievements, data.daily_challenges}) {
    for (const Goal& goal : goals)
      links.push_back(server->WebAddress() + "/goals/" + goal.icon + ".png");
  }
  const auto leaders =
      ann.Ask(&J::getLeaderBoard, &J::OnGetLeaderBoardSuccess, &J::OnGetLeaderBoardError);
  for (const auto& leader : *leaders) {
    if (!leader.PicUrl.empty()) links.push_back(leader.PicUrl);
  }
  for (const std::string& link : links) EXPECT_EQ(Get(link).error, "") << link;
  // %2e is an encoded dot, so once decoded the path climbs two folders up from goals. The data
  // file must not be served that way.
  EXPECT_FALSE(Get(server->WebAddress() + "/goals/%2e%2e/%2e%2e/starting_data.json").Ok());
}

TEST_F(Server, WritesAPictureAddressAsJsonWhateverTheHostHeaderHolds) {
  for (const std::string host :
       {"127.0.0.1:5280", R"(a"b)", R"(a\"},"x":{"y)", "tab\there", "\xff\xfe"}) {
    const std::string reply =
        SayTo(server->http_port(),
              "GET /v2.1/bear/picture HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    ASSERT_THAT(reply, HasSubstr("200 OK")) << host;
    // Without exceptions a bad reply becomes a discarded value, which lets the next check print
    // the host that caused it. A raw tab or bytes that are not UTF-8 inside a string are enough
    // for the parser to reject the reply.
    const auto json = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4), nullptr,
                                            /*allow_exceptions=*/false);
    ASSERT_FALSE(json.is_discarded()) << host << ": " << reply;
    // A header that broke out of its string could add a key beside "data".
    EXPECT_EQ(json.size(), 1U);
    const std::string url = json.at("data").at("url");
    EXPECT_TRUE(url.starts_with("http://")) << url;
    EXPECT_TRUE(url.ends_with("/avatars/bear.png")) << url;
  }
  EXPECT_EQ(
      nlohmann::json::parse(Get(server->WebAddress() + "/v2.1/bear/picture").body)["data"]["url"],
      server->WebAddress() + "/avatars/bear.png");
}

}  // namespace
}  // namespace local_server
