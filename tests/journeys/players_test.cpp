// Long stretches of the game as a new player lives them: from the logo on, by the pointer and the
// back key alone.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "shell/maps/level_map_tags.h"
#include "state/levels/built_in_levels.h"
#include "support/child_process.h"
#include "support/game/editor.h"
#include "support/game/screen.h"
#include "support/game/walks.h"

namespace journeys {
namespace {

using support::GameDriver;
using support::Network;

// Fifteen frames to a second of game time, so that the walk through all the levels needs fewer of
// them.
constexpr engine::Seconds kSlowFrame{1.f / 15};

// Reads only the leading digits, so "1/50" would give 1. A text that does not begin with a number
// throws and fails the test.
int NumberOn(const GameDriver& game, std::string_view name) { return std::stoi(game.TextOf(name)); }

// Waits until the target can be tapped, which is more than being shown: something covering it
// keeps the wait going.
void AwaitTarget(GameDriver& game, std::string_view target) {
  game.RunUntil([&] { return game.CanTap(target); });
}

TEST(Journey, AFirstLaunchOfflineTeachesTheFirstLevelAndKeepsItsWin) {
  GameDriver game({.network = Network::kOffline, .seasoned = false, .wait_for_menu = false});
  game.Tap("World 1");
  AwaitTarget(game, "Skip");
  game.RunUntilShown("Pimo's Story");
  game.Tap("Let's go!");
  game.RunFor(1s);
  game.Tap(*engine::Handle(engine::FindByTag(shell::kLevelUnlockedTag)));
  game.Tap("Play");
  game.RunUntilShown("Pimo turns where the arrow points");
  game.Tap("Got it!");

  // Play with nothing placed on the board fails the level and costs one life, from 5 to 4. The
  // arrow set at cell 3, 3 and turned up is what then solves it.
  game.Tap("Play");
  EXPECT_EQ(NumberOn(game, "Lives"), 4);
  AwaitTarget(game, "Play");
  game.Tap("Arrow");
  game.TapAt(support::PixelOf(puzzle::Cell{3, 3}));
  game.Tap("Up");
  game.Tap("Play");
  game.RunUntilShown("Level-2");

  // Still offline, so the win, and the fact that the story has been told, can only come from disk.
  game.Restart();
  AwaitTarget(game, "World 1");
  game.RunUntilShown("1/50");
  EXPECT_EQ(NumberOn(game, "UserLevel"), 1);
  game.Tap("World 1");
  game.RunFor(2s);
  EXPECT_FALSE(game.CanTap("Skip") || game.Shows("Pimo's Story"));
  WalkIntoLevel(game);
  EXPECT_EQ(game.TextOf("LevelNumber"), "Level :2");
}

TEST(Journey, EveryLevelIsWonInOrderAndTheWorldsOpenOnTheWay) {
  GameDriver game({.seasoned = false});
  game.frame_time = kSlowFrame;
  for (int world = 0; world < state::kWorldCount; ++world) {
    WalkToLevelMap(game, world);
    // The level map is used once for each world; from there on the buttons after a win lead from
    // level to level.
    WalkIntoLevel(game);
    for (int level = 1; level <= state::kLevelsPerWorld; ++level) {
      SCOPED_TRACE(fmt::format("World {}, level {}", world + 1, level));
      AwaitBoard(game);
      // Stops the test at the first wrong level, as every later one would be off as well.
      ASSERT_EQ(game.TextOf("LevelNumber"), fmt::format("Level :{}", level));
      if (game.TextOf("Speed") == "2X") game.Tap("Speed");
      WinLevel(game);
      const bool last_world = world + 1 == state::kWorldCount;
      // Level 50 of the first world leads to "Next World", level 50 of the last one to "Home", and
      // every level before them to "Next".
      game.Tap(level < state::kLevelsPerWorld ? "Next" : last_world ? "Home" : "Next World");
    }
    game.RunFor(3s);
    EXPECT_EQ(NumberOn(game, "UserLevel"), (world + 1) * state::kLevelsPerWorld);
  }

  game.setup.network = Network::kOffline;
  game.Restart();
  game.RunFor(1s);
  // Three worlds of 50 levels, read back without the server. All five lives are left, since a win
  // costs none.
  EXPECT_EQ(NumberOn(game, "UserLevel"), 150);
  EXPECT_EQ(NumberOn(game, "Lives"), 5);
}

TEST(Journey, AGuestEarnsBuysRunsOutOfLivesAndClaimsAGoal) {
  GameDriver game({.seasoned = false});
  WinNextLevel(game);
  // A new player's 50 gems and 2 for the first win. The hints then cost 15, which leaves 37.
  EXPECT_EQ(NumberOn(game, "Gems"), 50 + 2);

  game.Tap("Gems");
  game.Tap("Hints");
  game.Tap("15 Gems");
  game.RunUntilShown("Hints purchase is successful");
  game.Tap("Close");
  EXPECT_EQ(NumberOn(game, "Gems"), 52 - 15);

  WalkToLevelMap(game, 0);
  WalkIntoLevel(game);
  EXPECT_EQ(NumberOn(game, "HintCount"), 2);
  // Each Play on an unsolved board takes a life, so the counter reads 5, 4, 3, 2 and 1 before the
  // five taps, and the last tap brings up the dialog.
  for (int lives = 5; lives > 0; --lives) {
    AwaitBoard(game);
    EXPECT_EQ(NumberOn(game, "Lives"), lives);
    game.Tap("Play");
  }
  game.RunUntilShown("Out Of Lives!");
  game.Tap("Free Life");
  game.RunUntilShown("Added 1 Life.");
  game.RunFor(1s);
  EXPECT_EQ(NumberOn(game, "Lives"), 1);

  // The hint solves the board, so the Play after it wins with the one life left and takes none.
  game.Tap("Hint");
  game.Tap("Solve");
  game.RunFor(5s);
  EXPECT_EQ(NumberOn(game, "HintCount"), 1);
  game.Tap("Play");
  game.RunUntilShown("Level-3");
  game.Tap("Home");

  game.Tap("Goals");
  game.Tap("Achievements");
  game.Tap("Claim");
  game.RunUntilShown("You have successfully claimed " + base::Isolated("First Steps") +
                     " achievement.");
  game.Restart();
  game.RunFor(1s);
  // The 37 gems left after the purchase, 2 for the second win and 5 for the claimed goal make 44,
  // and all must outlast a restart.
  EXPECT_EQ(NumberOn(game, "Gems"), 37 + 2 + 5);
  EXPECT_EQ(NumberOn(game, "Lives"), 1);
}

TEST(Journey, ALevelBuiltOfflineIsPublishedOncePlayedByAFriendAndSentAsAChallenge) {
  GameDriver game({.network = Network::kSocial,
                   .device_id = "the-maker-0123456789",
                   .server_data = R"({"greeting": null, "samples": []})",
                   .seasoned = false});
  AwaitTarget(game, "Create");  // Only the server offers the editor.
  // The connection is cut only once the editor is on offer, so the level is made and saved without
  // the server.
  game.network.SetReachable(false);
  MakeLevel(game);
  game.Tap("Save");
  game.RunUntilShown("Level has been saved locally.");

  // The first start can publish the saved level; the second would show a copy if it were sent
  // again. Exactly one play button is expected, for the maker here and for the friend below.
  game.Restart();
  game.Restart();
  game.Tap("My Levels");
  AwaitTarget(game, "ButtonPlay");
  EXPECT_EQ(support::TapPoints("ButtonPlay").size(), 1u);

  game.SwitchDevice("the-friend-9876543210");
  game.Tap("Community");
  game.Tap("New");
  AwaitTarget(game, "ButtonPlay");
  EXPECT_EQ(support::TapPoints("ButtonPlay").size(), 1u);
  game.Tap("ButtonPlay");
  game.RunFor(1s);
  game.Tap("Play");
  AwaitBoard(game);
  WinLevel(game);
  game.Tap("Challenge");
  game.Tap("Select friends");
  game.Tap("ButtonChallenge");
  game.Tap("Go");
  game.RunUntilShown("Challenge Successfully sent.");

  game.SwitchDevice("the-maker-0123456789");
  game.Tap("Challenges");
  game.Tap("Accept");
  AwaitBoard(game);
  WinLevel(game);
  game.RunUntilShown("You have won this challenge");

  // The maker's win is the sender's loss, so the friend finds the challenge under "Lost".
  game.SwitchDevice("the-friend-9876543210");
  game.Tap("Challenges");
  game.Tap("Lost");
  game.RunUntilShown("You sent");
}

TEST(Journey, AServerKilledInTheMiddleOfAPurchaseCostsNothingAndIsFoundAgain) {
  GameDriver game({.seasoned = false});
  game.Quit();
  game.StopServer();
  // The server runs in a process of its own, so that it can be frozen and killed without the game.
  // It tells of itself once started, and the game starts only after that has been heard.
  support::ChildProcess server([&](const auto& tell) {
    game.StartServer();
    tell('!');
  });
  ASSERT_TRUE(server.Hear());
  game.Start();
  WinNextLevel(game);
  game.Tap("Gems");
  game.Tap("Hints");
  AwaitTarget(game, "15 Gems");

  // A frozen server leaves the connection open but answers nothing, unlike a dead one. The
  // purchase must not be reported as done in that time.
  server.Freeze();
  game.instant_network = false;
  game.Tap("15 Gems");
  game.RunFor(2s);
  EXPECT_FALSE(game.Shows("Hints purchase is successful"));
  ASSERT_TRUE(server.Kill());
  game.instant_network = true;
  WalkHome(game);
  WinNextLevel(game);

  game.StartServer();
  game.RunFor(5s);
  EXPECT_EQ(NumberOn(game, "UserLevel"), 2);
  const int gems = NumberOn(game, "Gems");
  // The first win alone makes 52. Had the broken purchase been charged, 50 + 2 + 2 - 15 = 39 would
  // be left.
  EXPECT_GE(gems, 52);
  game.Tap("Gems");
  game.Tap("Hints");
  game.Tap("15 Gems");
  game.RunUntilShown("Hints purchase is successful");
  // Exactly one price is taken, so the purchase that was cut off is not charged along with this
  // one.
  EXPECT_EQ(NumberOn(game, "Purse"), gems - 15);
}

}  // namespace
}  // namespace journeys
