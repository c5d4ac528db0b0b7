// The card tables' pushes reach a guest who is playing a puzzle. The game opens no table, yet
// it answers each push as its listener owes, and the puzzle goes on whatever a table sends.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "support/game/game_driver.h"

namespace journeys {
namespace {

using hub::Hub;
using support::GameDriver;
using testing::ElementsAre;
using testing::HasSubstr;

// The namespaces of the listeners that every login starts.
constexpr std::string_view kListened[] = {
    "zarbo:iq:invitation",
    "zarbo:iq:broadcast:leader",
    "zarbo:iq:winners",
    "zarbo:iq:broadcast:turn",
    "zarbo:iq:tableinfo",
    "zarbo:iq:updateseat",
    "zarbo:iq:broadcast:winner",
    "game:iq:buygiftRes",
    "game:iq:recvgift",
    "zarbo:iq:broadcast:turnupdate",
    "game:iq:broadcast:tablemoneyupdate",
    "zarbo:iq:broadcast:tournamentinfo",
    "zarbo:iq:buttonorder",
};

class TablePushes {
 public:
  explicit TablePushes(GameDriver& game) : game_(game) {}

  // Pushes, and gives every answer the game gave, once it has given one.
  std::vector<std::string> Answers(std::string_view ns, std::string_view content = {},
                                   std::string_view from = "t1@tables.game.example") {
    const auto id = game_.server().PushFromTable(fmt::format(
        "<iq type='set' from='{}'><query xmlns='{}'>{}</query></iq>", from, ns, content));
    EXPECT_TRUE(id) << ns;
    if (!id) return {};
    std::vector<std::string> answers;
    game_.RunUntil([&] { return !(answers = game_.server().AnswersToPush(*id)).empty(); });
    game_.RunFor(0.5s);
    return game_.server().AnswersToPush(*id);
  }

 private:
  GameDriver& game_;
};

void AwaitLogin(GameDriver& game) {
  game.RunUntil([] { return Hub().isUserLoggedIn; });
  game.RunFor(1s);
}

TEST(Journey, AGuestAtAPuzzleAnswersEveryTablePushAsItsListenerOwes) {
  GameDriver game;
  AwaitLogin(game);
  game.OpenLevel(0, 1);
  TablePushes pushes(game);
  for (int login = 0; login < 2; ++login) {
    for (const std::string_view ns : kListened) {
      const auto answers = pushes.Answers(ns);
      ASSERT_EQ(answers.size(), 1u) << ns;
      EXPECT_THAT(answers[0], testing::MatchesRegex(
                                  R"(<iq type="result" to="t1@tables.game.example" id="[^"]+"/>)"))
          << ns;
    }
    game.StopServer();
    // The game hears of the loss on the network's own thread, in real time, so it is waited for:
    // until then the last login still shows, and a push would find nobody logged in.
    game.RunUntil([] { return !Hub().isUserLoggedIn; });
    game.RunFor(5s);
    game.StartServer();
    AwaitLogin(game);
  }

  for (const std::string_view ns : kListened) {
    EXPECT_THAT(pushes.Answers(ns, "", "eve@game.example/x"),
                ElementsAre(HasSubstr("feature-not-implemented")))
        << ns;
  }
  EXPECT_THAT(pushes.Answers("zarbo:iq:broadcast:boot"),
              ElementsAre(HasSubstr("feature-not-implemented")));

  EXPECT_THAT(pushes.Answers("zarbo:iq:broadcast:turn", "<chaalmin>x</chaalmin>"),
              ElementsAre(HasSubstr(R"(type="result")")));
  EXPECT_THAT(pushes.Answers("zarbo:iq:tableinfo"), ElementsAre(HasSubstr(R"(type="result")")));
  std::string seats;
  while (seats.size() < 100'000) seats += "<seat index='1'><player>bob</player></seat>";
  EXPECT_THAT(pushes.Answers("zarbo:iq:tableinfo", seats),
              ElementsAre(HasSubstr(R"(type="result")")));

  // The puzzle is still there to be played.
  game.RunFor(2s);
  EXPECT_TRUE(game.CanTap("Play"));
  EXPECT_TRUE(Hub().isUserLoggedIn);
}

}  // namespace
}  // namespace journeys
