/*
 * Checks goals that are claimed for gems, first those served by the server and then those counted
 * locally. The fixture solves three levels before it opens the Goals tab, so the counters stand at
 * 3 when the rows are first drawn. Claims go from a row through the hub to the server, and the
 * tests compare the purse, the texts and the analytics afterwards. The local managers run on a
 * canvas of their own, without the fixture.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "art/ui/widgets.h"
#include "base/text.h"
#include "challenges/goals/achievements_callback.h"
#include "challenges/goals/local_goals.h"
#include "engine/scene/find.h"
#include "hub/main_app.h"
#include "scenes/challenges/challenge_screens.h"
#include "state/app_data.h"
#include "support/game/game_driver.h"

namespace challenges {
namespace {

// A guest who has solved three levels.
class Goals : public testing::Test {
 protected:
  Goals() {
    // Three cleared levels finish the daily goal (target 1) and Three (target 3), but leave Five
    // at 3 of 5.
    for (const char* record : {"1_0_0", "1_0_1", "1_0_2"}) hub::Hub().UpdateCurrentUserInfo(record);
    game.RunFor(12s);
    game.Tap("Goals");
    game.RunUntilShown("Solve one today");
  }

  static auto Gems() { return hub::Hub().CurrentUser()->Money(); }

  support::GameDriver game{{.server_data = R"({
      "achievements": [
        {"name": "Five", "counter": "levels_cleared", "target": 5, "gems": 9, "icon": "flag"},
        {"name": "Three", "counter": "levels_cleared", "target": 3, "gems": 7, "icon": "star"}],
      "daily_challenges": [{"name": "One", "description": "Solve one today", "icon": "sun",
                            "counter": "levels_cleared", "target": 1, "gems": 2}]})"}};
};

TEST_F(Goals, OnlyAFinishedGoalIsClaimedForItsGems) {
  const auto gems = Gems();
  game.Tap("Claim");
  game.RunUntilShown("Claimed");
  // The daily goal pays 2 gems.
  EXPECT_EQ(Gems(), gems + 2);

  game.Tap("Achievements");
  game.RunUntilShown("Three");
  // TextOf joins the texts of nodes with the same name by a bar, in list order: Five comes first
  // with 3/5, then Three with 3/3.
  EXPECT_EQ(game.TextOf("ProgressBar"), "3/5|3/3");
  game.Tap("Claim");
  game.RunUntilShown("You have successfully claimed " + base::Isolated("Three") + " achievement.");
  EXPECT_EQ(game.analytics.Count("Goals_Achievement Reward Claimed"), 1);
  EXPECT_EQ(Gems(), gems + 2 + 7);
  EXPECT_THAT(game.TextOf("ACH_Three"), testing::EndsWith("Claimed"));
  // Three is already claimed and Five is unfinished, so no row offers a claim any more.
  EXPECT_FALSE(game.CanTap("Claim"));
  // The icon named "star" in the server data is kept on disk as star.png.
  EXPECT_TRUE(
      std::filesystem::exists(state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY() + "/star.png"));

  game.Back();
  game.Tap("Goals");
  game.RunUntilShown("Solve one today");
  // Reopening starts on the daily tab again, so the achievement row is gone.
  EXPECT_EQ(game.TextOf("ACH_Three"), "");
}

TEST_F(Goals, ASecondTapBeforeTheAnswerClaimsNothingAndReportsNoError) {
  const auto gems = Gems();
  const auto tap_twice = [&](const char* row) {
    auto& claim = engine::FindByName(row)->Child("Claim").Get<ui::Button>();
    // Both clicks are raised without a frame in between, so the second arrives while the first
    // claim is still unanswered.
    claim.Clicked.Raise();
    claim.Clicked.Raise();
    game.RunFor(1s);
  };
  tap_twice("DCH_One");
  game.Tap("Achievements");
  game.RunUntilShown("Three");
  tap_twice("ACH_Three");
  // Each reward is paid once: 2 for the daily goal and 7 for the achievement. A doubled claim
  // would show here as extra gems, or below as an error.
  EXPECT_EQ(Gems(), gems + 2 + 7);
  EXPECT_FALSE(game.Shows("Something went wrong"));
  EXPECT_EQ(game.analytics.Count("Goals_Achievement Reward Claimed"), 1);
}

TEST_F(Goals, ADailyChallengeThatIsNoLongerListedLosesItsRow) {
  const auto next = std::make_shared<records::AchievementInfo>();
  next->Title = "Nothing";
  // Raising the hub's signal replaces the list as a server answer would, here with a single goal
  // that has no target.
  hub::Hub().OnDailyChallengesSuccess.Raise({next});
  game.Frame();
  EXPECT_EQ(engine::FindByName("DCH_One"), nullptr);
  EXPECT_EQ(game.TextOf("ProgressBar"), "0/0");
  // With a target of 0 the share done would be 0/0, so the bar has to be given 0 explicitly rather
  // than the result of a division.
  EXPECT_EQ(engine::FindByName("ProgressBar")->Get<ui::Image>().fill_amount, 0);

  game.Tap("Claim");  // The server knows no such goal.
  game.RunUntilShown("Something went wrong :(");
  // A refused claim must release the button, or the player could not try again.
  EXPECT_TRUE(game.CanTap("Claim"));
}

TEST_F(Goals, OfflineTheTabStays) {
  game.network.SetReachable(false);
  game.RunFor(1s);
  game.Tap("Achievements");
  game.RunUntilShown("Cannot connect to internet.");
  EXPECT_TRUE(game.Shows("Solve one today"));
}

TEST_F(Goals, OfflineAClaimFailsAndCanBeMadeAgain) {
  game.network.SetReachable(false);
  // Gives the game time to notice the lost connection before the tap.
  game.RunFor(1s);
  game.Tap("Claim");
  game.RunUntilShown("Please Check you internet/wifi connection.");
  EXPECT_TRUE(game.CanTap("Claim"));
}

TEST_F(Goals, ARecycledRowShowsAndClaimsAnAchievementToo) {
  game.Tap("Achievements");
  game.RunUntilShown("Three");
  // The row is created outside the list and filled by hand, which is what a recycling scroll view
  // does when it reuses a row.
  engine::Node& row =
      art::Canvas(engine::SceneRoot(), "Over", 50).node().Instantiate(scenes::AchievementRow());
  auto& filler = row.Add<AchievementsCallback>();
  filler.ScrollCellIndex(1);
  // There are two achievements, at index 0 and 1. Index 2 must leave the row as index 1 filled it,
  // still named ACH_Three.
  filler.ScrollCellIndex(2);  // Past the end.
  EXPECT_EQ(row.name, "ACH_Three");
  game.Frame();
  game.Tap(row.Child("Claim"));
  game.RunUntilShown("You have successfully claimed " + base::Isolated("Three") + " achievement.");
}

TEST(LocalGoals, AreCountedAndAnnouncedOneAtATime) {
  support::GameDriver game;
  engine::Node& canvas = art::Canvas(engine::SceneRoot(), "Notices", 200);
  auto& notices = canvas.Add<AchievementNotificationManager>();
  notices.AchievmentNotifier = art::Layer(canvas).Hidden().node();
  notices.notificationTemplate = {"Notice", [](engine::Node& notice) {
                                    art::Heading(notice).Named("Title");
                                    art::Body(notice).Named("Description");
                                  }};
  auto& achievements = canvas.Add<AchievementManager>();
  // Four solved puzzles count towards a goal of three: the value stops at 3, and the surplus one
  // must not announce the goal again.
  for (int i = 0; i < 4; ++i) achievements.UpdateAchievment(AchievementCategory::SolvePuzzle);
  achievements.UpdateAchievment(AchievementCategory::FbLogin);
  EXPECT_EQ(achievements.AchievmentList().at(AchievementCategory::SolvePuzzle)[0].CurrentValue, 3);
  // A category without goals is rejected with an exception instead of being added to the list.
  EXPECT_THROW(achievements.UpdateAchievment(AchievementCategory{9}), std::invalid_argument);

  // Both goals are finished before the first frame, so their notices have to queue. The samples at
  // 1.5, 4.5 and 7.5 seconds find the first, the second and then none.
  game.RunFor(1.5s);
  EXPECT_EQ(game.TextOf("Notices"), "Achievement completed|Solve 3 puzzles and earn 50 gems");
  game.RunFor(3s);
  EXPECT_EQ(game.TextOf("Notices"), "Achievement completed|Login with facebook and get 20 gems");
  game.RunFor(3s);
  EXPECT_EQ(game.TextOf("Notices"), "");

  auto& daily = canvas.Add<DailyChallengeManager>();
  for (const auto& [category, goals] : daily.DailyChallengeList()) {
    daily.UpdateDailyChallenge(category);
    // A single update clears the first goal of each category except PlayPuzzle, which needs more
    // than one.
    EXPECT_EQ(goals[0].IsCleared, category != DailyChallengeCategory::PlayPuzzle);
  }
}

}  // namespace
}  // namespace challenges
