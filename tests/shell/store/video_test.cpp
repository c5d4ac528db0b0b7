/*
 * Checks what a rewarded video earns the player and how long the game waits for one, through two
 * separate helpers, AdHelper and KettoAdHelper. The fixture takes one life before each test, so a
 * reward shows as 4 lives turning into 5. Where timing matters, a network or service written here
 * answers the helper, and the test decides when a video comes, or that none does.
 */
#include "shell/canvas/quit_manager.h"
#include "shell/services/player_facts.h"
#include "shell/shell_test.h"
#include "shell/store/ad_helper.h"
#include "social/lives/lives_manager.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kNoVideo[] = "No Video To Show, Try again later.";
constexpr char kClipCaption[] = "Stay to the end";

// An ad network whose videos come when the test says so.
struct SlowNetwork : platform::RewardedVideo {
  void Load(const std::string& ad_unit) override { requested.push_back(ad_unit); }
  bool IsLoaded() const override { return loaded; }
  // Counts a showing only if a video was loaded, and spends it: two calls after one Deliver add 1,
  // then 0.
  void Show() override { shown += std::exchange(loaded, false); }

  void Deliver() {
    loaded = true;
    Loaded.Raise();
  }

  std::vector<std::string> requested;
  bool loaded = false;
  int shown = 0;
  base::Provided<platform::RewardedVideo> provided{*this};
};

// A service that takes its id but has no video to offer. As IsReady stays false, a call of Show
// fails the test.
struct EmptyService : platform::AdService {
  void Initialize(const std::string& id) override { game_id = id; }
  bool IsInitialized() const override { return !game_id.empty(); }
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&, std::function<void(Result)>) override { ADD_FAILURE(); }
  bool IsShowing() const override { return false; }

  std::string game_id;
  base::Provided<platform::AdService> provided{*this};
};

class Video : public testing::Test {
 protected:
  Video() { social::LivesManager::Instance().DecreaseLife(); }

  GameDriver game;
};

TEST_F(Video, WatchedToItsEndGivesOneLife) {
  Canvas().ConfirmDialog().ShowCustomMessage("Out of lives", {}, nullptr,
                                             QuitManager::QuitPopupType::OutOfLife);
  game.Tap("Free Life");
  game.RunUntilShown(kClipCaption);
  game.RunUntilShown("Added 1 Life.");
  EXPECT_EQ(CurrentLives(), 5);
  EXPECT_FALSE(game.Shows(kClipCaption));
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  // The next one was loaded meanwhile, and has nothing to give at full lives.
  game.RunFor(5s);
  AdHelper::Instance().PlayVideo();
  EXPECT_EQ(Canvas().commonPanelStack.Count(), 1);
  game.RunUntil([] { return Canvas().commonPanelStack.Empty(); });
  game.RunFor(0.5s);
  EXPECT_FALSE(game.Shows("Added 1 Life."));
}

TEST_F(Video, ClosedEarlyGivesNothing) {
  AdHelper::Instance().PlayVideo();
  game.Tap("Close");
  AdHelper::Instance().PlayVideo();
  game.RunUntilShown(kClipCaption);
  game.Back();
  // Long enough for a reward that came late, after the clip was left, to show itself.
  game.RunFor(8s);
  EXPECT_EQ(CurrentLives(), 4);
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  AdHelper::Instance().PlayVideo();
  game.RunUntilShown(kClipCaption);
  game.Restart();
  EXPECT_EQ(CurrentLives(), 4);
}

TEST_F(Video, IsAwaitedForTwoAndAHalfSeconds) {
  SlowNetwork network;
  AdHelper::Instance().PlayVideo();
  EXPECT_THAT(network.requested, ElementsAre("local-video"));
  game.RunFor(1s);
  // Comes one second into the wait and is shown at once. The two seconds after that run past the
  // 2.5 second limit, and the message must still not appear.
  network.Deliver();
  EXPECT_EQ(network.shown, 1);
  game.RunFor(2s);
  EXPECT_FALSE(game.Shows(kNoVideo));

  AdHelper::Instance().PlayVideo();
  EXPECT_NEAR(game.RunUntil([&] { return game.Shows(kNoVideo); }).count(), 2.5, 0.2);
  // Too late for the request that was given up, so nothing is shown, but the video stays loaded
  // and the next PlayVideo shows it without a wait.
  network.Deliver();
  EXPECT_EQ(network.shown, 1);
  AdHelper::Instance().PlayVideo();
  EXPECT_EQ(network.shown, 2);
}

TEST_F(Video, IsNotRequestedOffline) {
  game.network.SetReachable(false);
  game.RunFor(1s);
  // Built after the connection is gone, so its list holds only what was asked for offline.
  SlowNetwork network;
  AdHelper::Instance().PlayVideo();
  game.RunUntilShown(kNoVideo);
  EXPECT_TRUE(network.requested.empty());
}

TEST_F(Video, OfTheSecondServiceIsRewardedOnlyWhenFinished) {
  auto& ads = KettoAdHelper::Instance();
  ads.ShowAd("");
  game.Tap("Close");
  game.RunUntilShown("Skipped :(");
  EXPECT_THAT(Reported(game, "Rewarded Video"), ElementsAre(Pair("Result", "Skipped")));
  EXPECT_EQ(CurrentLives(), 4);

  ads.ShowAd("");
  ads.StartRoutine(ads.WaitForAd());
  // Game time stands still as soon as the routine starts, and has to run again once the ad is
  // over.
  EXPECT_EQ(engine::TimeScale(), 0);
  game.RunUntilShown("Added 1 Life.");
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_EQ(CurrentLives(), 5);
}

TEST_F(Video, OfTheSecondServiceIsGivenUpAfterFiveSeconds) {
  EmptyService service;
  KettoAdHelper::Instance().ShowAd("lives");
  EXPECT_EQ(service.game_id, "local-video");
  EXPECT_NEAR(game.RunUntil([&] { return game.Shows(kNoVideo); }).count(), 5, 0.2);
  EXPECT_THAT(Reported(game, "Rewarded Video"), ElementsAre(Pair("Result", "No video")));
}

}  // namespace
}  // namespace shell
