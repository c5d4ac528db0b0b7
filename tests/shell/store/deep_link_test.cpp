/*
 * Follows links from the raw address to the screen they open. getQueryParameter is checked alone
 * first; after that, links arrive either with the launch, through the driver's options, or on a
 * resume, through Resume. What a link may do depends on where the player is: a level or the editor
 * asks before it is left, open panels are closed unless a cinematic plays, and a blocking message
 * stays in front. The results are read from the menu state, the panel stack and the texts on
 * screen.
 */
#include "shell/services/links/deep_link.h"

#include "base/text.h"
#include "engine/scene/scenes.h"
#include "local_server/local_server.h"
#include "platform/links.h"
#include "records/admin_msg_data.h"
#include "shell/launch/scene_switcher.h"
#include "shell/maps/level_input_controller.h"
#include "shell/shell_test.h"
#include "state/app_settings.h"
#include "support/game/editor.h"
#include "support/log_watch.h"

namespace shell {
namespace {

// As when the player follows a link while the game is in the background.
void Resume(GameDriver& game, const std::string& query) {
  // The link is set while the game is paused, so it is already pending when the game wakes. An
  // empty query resumes without a link, which shows whether an earlier one is still waiting.
  game.SetPaused(true);
  if (!query.empty()) base::Use<platform::PendingDeepLink>().Set("tazumo://open?" + query);
  game.SetPaused(false);
  game.RunFor(0.5s);
}

TEST(DeepLink, PicksThePieceThatNamesAnAction) {
  // The first piece that names a known action wins, by its place in the link: open_sku is passed
  // over and play_vip is taken before open_store. With no such piece the whole query comes back,
  // and names in capitals do not count. There is no result for an empty query, for a question mark
  // behind the #, or without a scheme in front.
  const std::pair<const char*, std::optional<std::string>> kCases[] = {
      {"tazumo://open?utm=x&open_store=Lives&ref=y", "open_store=Lives"},
      {"https://a.example/b?a=1&open_world&open_store=Gems#top", "open_world"},
      {"tazumo://open?open_sku=1&play_vip&open_store", "play_vip"},
      {"tazumo://open?foo=1&bar=2", "foo=1&bar=2"},
      {"tazumo://open?x&OPEN_STORE=1", "x&OPEN_STORE=1"},
      {"tazumo://open?", std::nullopt},
      {"tazumo://open#a?open_store", std::nullopt},
      {"no scheme?open_store=a:b", std::nullopt},
      {"://?open_store", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [link, piece] : kCases) {
    EXPECT_EQ(DeepLink::getQueryParameter(link), piece) << link;
  }
}

// Nothing on screen would follow from it, so whoever gave it hears why.
TEST(DeepLink, OfTheLaunchThatAsksForNothingTheGameDoesIsToldOfOnStandardError) {
  // open_offer_wall looks like an action but is reported just as foo=1 is.
  const std::pair<const char*, bool> kCases[] = {{"notaurl", true},
                                                 {"tazumo://nothing", true},
                                                 {"tazumo://open?foo=1&bar=2", true},
                                                 {"tazumo://open?open_offer_wall=1", true},
                                                 {"tazumo://open?open_store=Lives", false}};
  for (const auto& [link, told] : kCases) {
    // Created before the game, so that it catches what is written during the launch.
    const support::LogWatch log;
    GameDriver game({.network = Network::kOffline, .deep_link = link});
    EXPECT_EQ(log.Saw("is not a link that the game opens"), told) << link;
  }
}

TEST(DeepLink, OfTheLaunchIsFollowedOnceAfterTheLogin) {
  GameDriver game({.deep_link = "tazumo://open?utm=x&open_store=Lives&ref=y"});
  game.RunUntilShown("Refill full lives");
  game.Back();
  // A resume without a new link must not open the store a second time.
  Resume(game, "");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST(DeepLink, WaitsThroughAResumeForTheNextLogin) {
  // Offline there is no login, so the chosen piece stays in AppSettings through the resume. It is
  // cleared once the login has come and the link has been followed.
  GameDriver game({.network = Network::kOffline, .deep_link = "tazumo://open?open_store="});
  Resume(game, "");
  EXPECT_EQ(state::AppSettings::DeepLink.Get(), "open_store=");
  game.network.SetReachable(true);
  game.RunUntilShown("Gems are earned by playing", 60s);
  EXPECT_EQ(state::AppSettings::DeepLink.Get(), "");
}

TEST(DeepLink, AsksBeforeLeavingALevel) {
  GameDriver game;
  game.OpenLevel(0, 0);
  Resume(game, "open_store=Hints");
  EXPECT_TRUE(game.Shows("Are you sure you want to leave?"));
  game.Tap("No");
  // "No" drops the link for good: the next resume neither asks again nor opens the store.
  Resume(game, "");
  EXPECT_TRUE(IsPlayInFront());
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  Resume(game, "open_store=Hints");
  game.Tap("Yes");
  game.RunUntilShown("12 hints in ");
  EXPECT_TRUE(IsMenuInFront());
}

TEST(DeepLink, LeavesTheEditorThroughTheMainScene) {
  GameDriver game;
  Buttons().OnLevelMakingButton();
  // Waits for the fade to end as well, so that the link meets a settled editor.
  game.RunUntil([] { return IsEditorInFront() && !engine::Scenes().IsFading(); });
  Resume(game, "open_store=Lives");
  game.Tap("Yes");
  game.RunUntilShown("Refill full lives");
  EXPECT_TRUE(IsMenuInFront());
  EXPECT_FALSE(engine::FindByName("LoadingImage"));
}

TEST(DeepLink, ClosesOpenPanelsUnlessTheyRefuse) {
  GameDriver game;
  game.Tap("Profile");
  // While a cinematic plays the open panel refuses to close, and the link gives way to it.
  Canvas().IsCinematicPlaying = true;
  Resume(game, "open_login_screen");
  EXPECT_TRUE(Canvas().UserInfoPanel->ActiveSelf());

  Canvas().IsCinematicPlaying = false;
  Resume(game, "open_achievements");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
  EXPECT_EQ(State(), MenuState::Achievement);
}

TEST(DeepLink, LeadsToTheSocialScreensEvenFromTheEditor) {
  GameDriver game({.network = Network::kSocial});
  support::OpenEditor(game);
  Resume(game, "open_leaderboard");
  game.Tap("Yes");
  // The editor is left through a change of scene, so the leaderboard can open only some time after
  // the menu is in front.
  game.RunUntil(IsMenuInFront);
  game.RunFor(1s);
  EXPECT_EQ(State(), MenuState::LeaderBoard);
  for (const char* key : {"received_challenge", "open_challenge"}) {
    Resume(game, key);
    EXPECT_TRUE(Canvas().ChallengeTrackingPanel->Active()) << key;
  }
  Resume(game, "give_life");
  EXPECT_EQ(State(), MenuState::Alert);
  // The alert is a menu state of its own and puts no panel on the stack.
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST(DeepLink, DoesNotGetPastAMessageThatBlocksTheGame) {
  GameDriver game;
  game.OpenLevel(0, 0);
  Canvas().ShowAdminMessage({.Message = "Closed for repairs", .ShouldBlockGame = true});
  // "Yes" belongs to the question about leaving the level. If it could be tapped, the link would
  // have got past the message.
  const auto is_blocked = [&] {
    return game.Shows("Closed for repairs") && game.CanTap("OK") && !game.CanTap("Yes");
  };
  Resume(game, "open_store=Lives");
  EXPECT_TRUE(is_blocked());
  game.Back();
  game.Back();
  game.TapAt({30, 360});
  EXPECT_TRUE(is_blocked());

  // A change of scene must not shake the message off either. The count of 1 afterwards shows that
  // it was not stacked twice and that neither link put a panel over it.
  SceneSwitcher::Instance().SwitchToMenuScene(true);
  Resume(game, "open_store=Lives");
  Resume(game, "open_achievements");
  EXPECT_TRUE(is_blocked());
  EXPECT_EQ(Canvas().commonPanelStack.Count(), 1);
}

TEST(DeepLink, ToAWorldChangesTheMapEvenUnderACinematic) {
  GameDriver game;
  // Worlds count from 0, so this makes the second world available while the first is the one being
  // shown.
  game.UnlockLevels(1, 3);
  Buttons().OpenPuzzleScreen(0);
  Canvas().IsCinematicPlaying = true;
  Resume(game, "open_world=1");
  EXPECT_EQ(LevelInputController::OfMenu()->ShownWorld(), 1);
}

TEST(DeepLink, OpensOnlyAWorldThatIsUnlocked) {
  GameDriver game;
  game.UnlockLevels(1, 3);
  // World 2 is still locked, 99999999999 does not fit in a 32-bit int, and the last two are not
  // numbers. They all end at the choice of worlds instead of at a puzzle list.
  for (const char* world : {"2", "-1", "99999999999", "one", ""}) {
    Resume(game, std::string("open_world=") + world);
    EXPECT_EQ(State(), MenuState::SelectWorld) << world;
  }
  for (const int world : {0, 1}) {
    Resume(game, "open_world=" + std::to_string(world));
    EXPECT_EQ(State(), MenuState::SelectPuzzle);
    EXPECT_EQ(MenuController::Instance().worldNum(), world);
  }
}

TEST(DeepLink, OpensWebPagesAndNothingElse) {
  GameDriver game;
  for (const std::string key : {"open_webview_inside", "open_webview_outside"}) {
    // The first value is a file address in percent-encoding, so the scheme has to be judged after
    // decoding. The last leaves out even the equals sign.
    for (const char* value : {"=file%3A%2F%2F%2Fetc%2Fpasswd", "=mailto:a@b.example", "=", ""}) {
      Resume(game, key + value);
    }
  }
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  const std::string page = game.server().WebAddress() + "/help/tutorial";
  // The page is encoded to travel inside another link, and the browser must be given the decoded
  // address.
  Resume(game, "open_webview_outside=" + base::PercentEncode(page));
  EXPECT_THAT(game.links.opened, testing::ElementsAre(page));
  Resume(game, "open_webview_inside=" + base::PercentEncode(page));
  game.RunUntilShown("Pimo walks straight ahead");
}

TEST(DeepLink, OffersTheLoginPanelWhenTheServerAllowsIt) {
  // The setting is the string "true", not a JSON boolean.
  GameDriver game({.server_data = R"({"settings": {"show_login_button": "true"}})"});
  Resume(game, "open_login_screen");
  EXPECT_TRUE(Canvas().LoginScreen->ActiveSelf());
}

}  // namespace
}  // namespace shell
