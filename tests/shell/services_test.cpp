#include "engine/audio/source.h"
#include "engine/scene/scenes.h"
#include "hub/main_app.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/buckets.h"
#include "shell/services/audio_manager.h"
#include "shell/services/local_notification_manager.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

// Keeps the names of the clips it is asked to play.
class Ear : public audio::Speaker {
 public:
  std::unique_ptr<audio::Voice> Play(const audio::Clip& clip, float, bool) override {
    heard.push_back(clip.name);
    // There is no voice to hand out, so the code that plays effects has to accept a null one.
    return nullptr;
  }
  void SetMuted(bool) override {}

  std::vector<std::string> heard;

 private:
  // Puts this ear in the place of the game's speaker for as long as it lives. Declared after the
  // list, it is withdrawn before the list is destroyed.
  base::Provided<audio::Speaker> provided_{*this};
};

AudioManager& Audio() { return AudioManager::Instance(); }

TEST(Audio, MusicSwitchedOffFadesOutAndStaysOffAfterARestart) {
  GameDriver game({.network = Network::kOffline});
  const auto home_layers_playing = [] {
    // Adds two bools, so 2 means that both layers are playing and 0 that neither is.
    return Audio().MainScreenAmbient->IsPlaying() + Audio().MainScreenMusicScore->IsPlaying();
  };
  EXPECT_EQ(home_layers_playing(), 2);

  Preferences().SetInt("MusicButton", 0);
  // Reads the preference, which therefore has to be written first. The music then fades for about
  // 0.1 s instead of breaking off.
  Audio().SetBackgroundMusicState();
  EXPECT_NEAR(game.RunUntil([&] { return home_layers_playing() == 0; }).count(), 0.1, 0.04);
  game.Restart();
  EXPECT_EQ(home_layers_playing(), 0);
}

TEST(Audio, TheLastFadeOnASourceWins) {
  GameDriver game({.network = Network::kOffline});
  // No time passes between these calls, so fades in opposite directions meet on the same source.
  // The later call must win: the ambient ends at full volume and the gameplay music silent.
  Audio().StopWorldMusic();
  Audio().PlayWorldMusic();
  Audio().PlayGamePlayMusic();
  Audio().StopGamePlayMusic();
  game.RunFor(1s);
  EXPECT_TRUE(Audio().MainScreenAmbient->IsPlaying());
  EXPECT_EQ(Audio().MainScreenAmbient->Volume(), 1);
  EXPECT_FALSE(Audio().GameplayMusic->IsPlaying());
}

TEST(Audio, OneTuneIsHeardAtATime) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(1, 3);
  const auto heard = [&] {
    game.RunFor(0.5s);
    // A copy, so erasing the silent tunes leaves the manager's own list alone. MainScreenAmbient
    // is not added, as it plays as a layer together with the score.
    auto tunes = Audio().WorldLevelScreenAmbient;
    tunes.insert(tunes.end(), {Audio().MainScreenMusicScore, Audio().GameplayMusic});
    std::erase_if(tunes, [](const AudioManager::Sound& tune) {
      // A source can be running and still be inaudible, so a volume or gain of zero counts as
      // silence.
      return !tune->IsPlaying() || tune->Volume() * tune->Gain() == 0;
    });
    return tunes;
  };
  using testing::ElementsAre;
  EXPECT_THAT(heard(), ElementsAre(Audio().MainScreenMusicScore));
  game.OpenLevel(1, 2);
  EXPECT_THAT(heard(), ElementsAre(Audio().GameplayMusic));
  game.Back();
  game.Tap("Yes");
  EXPECT_THAT(heard(), ElementsAre(Audio().WorldLevelScreenAmbient[1]));
  game.Back();
  EXPECT_THAT(heard(), ElementsAre(Audio().MainScreenMusicScore));
}

TEST(Audio, AnyNumberPicksSomeWorldsSoundUnlessEffectsAreOff) {
  GameDriver game({.network = Network::kOffline});
  Ear ear;
  // Worlds 99 and -1 do not exist and fall back to world 0's sounds, turn_1 and jump_2.
  for (const int world : {0, 2, 99, -1}) {
    Audio().PlayTurn(world);
    Audio().PlayJump(world);
  }
  // A value of 5 also counts as off, so the last PlayTurn() adds nothing to the list.
  Preferences().SetInt("EffectButton", 5);
  Audio().SetEffectMusicState();
  Audio().PlayTurn(0);
  EXPECT_THAT(ear.heard, testing::ElementsAre("turn_1", "jump_2", "turn_3", "jump_3", "turn_1",
                                              "jump_2", "turn_1", "jump_2"));
}

TEST(Analytics, BucketsKeepTheirOddLabels) {
  using namespace buckets;
  // The edges are not uniform and must stay as they are: 1000 gems already fall under "1000+"
  // although the range below is labelled up to 1000, while 40 levels still belong to "21-40".
  // Negative numbers have labels of their own, and these differ between functions.
  const std::pair<std::string, const char*> cases[] = {{GetGemsRange(999), "501-1000"},
                                                       {GetGemsRange(1000), "1000+"},
                                                       {GetGemsRange(-1), ""},
                                                       {GetRangeForSentChallenges(26), "25+"},
                                                       {GetWorldLevelClearRange(40), "21-40"},
                                                       {GetWorldLevelClearRange(41), "41-70"},
                                                       {GetTotalFriendsRange(0), ""},
                                                       {GetEditorLevelsRange(0), "0"},
                                                       {EditorChoiceLevelsRange(0), ""},
                                                       {GetLevelNumberRange(-1), "N/A"},
                                                       {GetLevelNumberRange(-2), "40+"},
                                                       {GetPendingChallengeRange(-1), "5+"},
                                                       {GetDaysTakenRange(-3), "0 days"}};
  for (const auto& [label, expected] : cases) EXPECT_EQ(label, expected);
}

TEST(Analytics, EachEventLeavesInItsOwnForm) {
  // Numbers go in and texts come out, with rules that depend on the event. World 0 becomes "W1"
  // for the menu click, but world 2 stays "W2" for the gameplay result. That result also joins the
  // rewards above zero into one text, so Hints at 0 is missing from it, and the unknown "Stray" is
  // dropped.
  struct Case {
    std::string_view event;
    NumberParameters raw;
    TextParameters sent;
  };
  const Case cases[] = {
      {events::kWorldMenuClick,
       {{"World", 0}, {"Played Editor's Choice", 5}, {"Total Editor's Puzzle", 3}},
       {{"World", "W1"},
        {"Total editor's choice level played / Total editor's choice level", "0/0"}}},
      {events::kGameplayResult,
       {{"No. of attempts", 4}, {"Levels Unlocked", 1}, {"World", 2}, {"Gems", 2}, {"Hints", 0}},
       {{"Level Type", "Default Level"},
        {"No. of attempts", "4"},
        {"Reward", "Levels Unlocked;Gems;"},
        {"World", "W2"}}},
      {events::kHintsAdded,
       {{"World", -1}, {"Editors choice", 0}, {"Added hints", 6}, {"Stray", 1}},
       {{"World", "N/A"}, {"Editors choice", ""}, {"Added hints", "6-15"}}},
      {events::kMyLevels, {{"Levels in By Friends", 3}}, {{"Levels in By Friends", "N/A"}}},
      {events::kCreatedTab, {{"Levels in Created", 7}}, {{"Levels in Created", "7"}}},
      {events::kCreateLevel, {{"Value", 0}}, {{"Highest Level", "World 1_0"}}},
      {"First time W2 level 10 result", {{"Days taken", 4}}, {{"Days taken", "3-5"}}},
  };

  GameDriver game({.network = Network::kOffline});
  for (const Case& each : cases) {
    AnalyticsHelper::Instance().TrackEvent(each.event, each.raw);
    EXPECT_EQ(Reported(game, each.event), each.sent);
  }

  hub::Hub().CurrentUser()->SetMoney(999);
  Canvas().InsufficientGems("Lives Store");
  EXPECT_EQ(
      Reported(game, "Store Paywall hit"),
      (TextParameters{{"Source screen", "Lives Store"}, {"Total gems (in A/c)", "501-1000"}}));
}

TEST(Analytics, TheFirstHomeClickIsReportedOncePerInstallation) {
  GameDriver game({.network = Network::kOffline});
  game.Tap("Leaderboard");  // Refused, so it does not count.
  game.Back();
  game.Tap("My Levels");
  // The mark that the first click was reported has to survive the restart, so the tap on Settings
  // adds no second event.
  game.Restart();
  game.Tap("Settings");
  EXPECT_EQ(game.analytics.Count("Home screen_1st click"), 1);
  EXPECT_EQ(Reported(game, "Home screen_1st click"), (TextParameters{{"Button Name", "MyLevel"}}));
}

TEST(Analytics, AProfileTooltipIsReported) {
  GameDriver game;
  game.Tap("Profile");
  game.RunFor(0.5s);
  // Moving the pointer over the item is enough to be reported; nothing is pressed.
  game.MoveTo(game.PointOf("ProfileGems"));
  EXPECT_EQ(Reported(game, "User profile_Tooltip clicked"),
            (TextParameters{{"ScreenName", "Home Screen"}, {"TooltipName", "Gems"}}));
}

TEST(Reminders, ReArmingOnlyCancelsAndPausingIsPassedOn) {
  GameDriver game({.network = Network::kOffline});
  game.notifications.Schedule({.id = 102});
  // Uses the id of the reminder already pending. That one is cancelled and no new one takes its
  // place, so the list ends up empty.
  LocalNotificationManager::Instance().SetLocalNotification(10, "Text", "Title", 102);
  EXPECT_TRUE(game.notifications.pending.empty());
  game.SetPaused(true);
  game.SetPaused(false);
  EXPECT_THAT(game.notifications.background_modes, testing::ElementsAre(true, false));
}

class Service : public MonoSingleton<Service> {};

TEST(MonoSingleton, OutlivesScenesAndCopiesButNotItsOwnEnd) {
  GameDriver game({.network = Network::kOffline});
  const Service* first = &Service::Instance();
  // A second copy placed in the scene must not displace the first, and loading another scene must
  // not destroy it.
  engine::SceneRoot().AddChild().Add<Service>();
  engine::Scenes().Load("MenuN");
  game.Frame();
  EXPECT_EQ(Service::TryInstance(), first);

  // Once its node is destroyed the singleton is gone, and TryInstance() reports that with null
  // instead of creating a new one.
  first->node().Destroy();
  game.Frame();
  EXPECT_EQ(Service::TryInstance(), nullptr);
}

}  // namespace
}  // namespace shell
