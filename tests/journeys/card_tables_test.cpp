// The puzzle game opens no card table, but hears what tables push at every login: each push is
// answered as its kind owes, and nothing that a table or a stranger sends stops the game.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "support/game/board.h"
#include "support/game/game_driver.h"

namespace journeys {
namespace {

using hub::Hub;
using support::GameDriver;
using testing::HasSubstr;

constexpr char kTable[] = "t1@tables.game.example";

// How a listener answers a push of type "get": like one of type "set", not at all, or, since it
// takes only "set", with the error of a push that nobody takes.
enum class Get { kAcknowledged, kUnanswered, kRefused };

struct Listened {
  std::string ns;
  std::string content;
  Get get = Get::kAcknowledged;
};

const std::vector<Listened> kListened = {
    {"zarbo:iq:invitation", "<sender>bob</sender><bootvalue>100</bootvalue>"},
    {"zarbo:iq:broadcast:leader", "<player>bob@game.example</player>"},
    {"zarbo:iq:winners", "<seat index='1'><wonamount>5</wonamount></seat>"},
    {"zarbo:iq:broadcast:turn", "<player>bob</player><current index='2'/>"},
    {"zarbo:iq:tableinfo", "<type>classic</type><timeout>30000</timeout>"},
    {"zarbo:iq:updateseat", "<seat index='1' event='join'><player>bob</player></seat>"},
    {"zarbo:iq:broadcast:winner", "<timeout>5000</timeout>", Get::kRefused},
    {"game:iq:buygiftRes", "<cost>10</cost>", Get::kRefused},
    {"game:iq:recvgift", "<from_id>bob</from_id><to_id>ann</to_id><index>3</index>", Get::kRefused},
    {"zarbo:iq:broadcast:turnupdate", "<player>bob</player>"},
    {"game:iq:broadcast:tablemoneyupdate", "<player>bob</player><money>70</money>"},
    {"zarbo:iq:broadcast:tournamentinfo", "<timeout>15000</timeout><message>soon</message>"},
    {"zarbo:iq:buttonorder", "<button1><index>2</index></button1>", Get::kUnanswered},
};

class CardTablePushes : public testing::Test {
 protected:
  void SetUp() override {
    game.OpenLevel(0, 0);
    if (game.CanTap("Got it!")) game.Tap("Got it!");
    game.RunUntil([] { return Hub().isUserLoggedIn; });
  }

  // Pushes the stanza and gives every answer to it, once one has come and the game has run on.
  std::vector<std::string> Answers(const std::string& stanza, bool answered = true) {
    const std::optional<std::string> id = game.server().PushFromTable(stanza);
    EXPECT_TRUE(id) << stanza;
    if (!id) return {};
    if (answered) {
      game.RunUntil([&] { return !game.server().AnswersToPush(*id).empty(); }, 10s);
    }
    game.RunFor(1s);
    return game.server().AnswersToPush(*id);
  }

  std::vector<std::string> Answers(const Listened& push, std::string_view type,
                                   std::string_view from, bool answered = true) {
    return Answers(fmt::format("<iq type='{}' from='{}' id='{}'><query xmlns='{}'>{}</query></iq>",
                               type, from, "p" + std::to_string(next_id++), push.ns, push.content),
                   answered);
  }

  static std::string Acknowledgement(const std::string& answer_id) {
    return fmt::format(R"(<iq type="result" to="{}" id="{}"/>)", kTable, answer_id);
  }

  // The game still plays: the level can be won.
  void ExpectTheGameGoesOn() {
    EXPECT_TRUE(Hub().isUserLoggedIn);
    support::WinLevel(game);
  }

  GameDriver game;
  int next_id = 0;
};

TEST_F(CardTablePushes, AreAnsweredOnceWhileAPuzzleIsPlayedAlsoAfterAReconnect) {
  for (const bool reconnected : {false, true}) {
    SCOPED_TRACE(reconnected ? "after a reconnect" : "at the first login");
    for (const Listened& push : kListened) {
      SCOPED_TRACE(push.ns);
      const std::string id = "p" + std::to_string(next_id);
      EXPECT_THAT(Answers(push, "set", kTable), testing::ElementsAre(Acknowledgement(id)));
    }
    game.StopServer();
    // Heard on the network's own thread, in real time: until then the last login still shows.
    game.RunUntil([] { return !Hub().isUserLoggedIn; });
    game.RunFor(2s);
    game.StartServer();
    game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  }
  ExpectTheGameGoesOn();
}

TEST_F(CardTablePushes, OfTypeGetGetWhatTheirKindOwes) {
  for (const Listened& push : kListened) {
    SCOPED_TRACE(push.ns);
    const std::string id = "p" + std::to_string(next_id);
    const auto answers = Answers(push, "get", kTable, push.get != Get::kUnanswered);
    if (push.get == Get::kAcknowledged) {
      EXPECT_THAT(answers, testing::ElementsAre(Acknowledgement(id)));
    } else if (push.get == Get::kUnanswered) {
      EXPECT_THAT(answers, testing::IsEmpty());
    } else {
      ASSERT_EQ(answers.size(), 1);
      EXPECT_THAT(answers[0], HasSubstr("feature-not-implemented"));
    }
  }
  ExpectTheGameGoesOn();
}

TEST_F(CardTablePushes, FromAStrangerAreRefused) {
  for (const Listened& push : kListened) {
    SCOPED_TRACE(push.ns);
    const auto answers = Answers(push, "set", "eve@game.example/x");
    ASSERT_EQ(answers.size(), 1);
    EXPECT_THAT(answers[0], HasSubstr(R"(type="error" to="eve@game.example/x")"));
    EXPECT_THAT(answers[0], HasSubstr("feature-not-implemented"));
  }
  ExpectTheGameGoesOn();
}

TEST_F(CardTablePushes, ThatAreJunkOrHugeOrOfNoRunningListenerLeaveTheGameRunning) {
  const std::string huge(100'000, 'x');
  const std::vector<Listened> pushes = {
      {"zarbo:iq:broadcast:turn", "<current index='1'><chaalmin>x</chaalmin></current>"},
      {"zarbo:iq:tableinfo", ""},
      {"zarbo:iq:tableinfo", "<type>" + huge + "</type><current><chaalmax>" + huge +
                                 "</chaalmax><current_timeout>99999999999999999999"
                                 "</current_timeout></current>"},
      {"zarbo:iq:updateseat", "<seat index='x'/><kill/>"},
      {"game:iq:recvgift", "<index>tea</index>"},
      {"zarbo:iq:broadcast:tournamentinfo", "<timeout>-99999999999999999999</timeout>"},
  };
  for (const Listened& push : pushes) {
    SCOPED_TRACE(push.ns + " " + push.content.substr(0, 40));
    const std::string id = "p" + std::to_string(next_id);
    EXPECT_THAT(Answers(push, "set", kTable), testing::ElementsAre(Acknowledgement(id)));
  }
  const auto boot = Answers({"zarbo:iq:broadcast:boot", "<dealer>1</dealer>"}, "set", kTable);
  ASSERT_EQ(boot.size(), 1);
  EXPECT_THAT(boot[0], HasSubstr("feature-not-implemented"));
  ExpectTheGameGoesOn();
}

}  // namespace
}  // namespace journeys
