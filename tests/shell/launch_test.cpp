/*
 * Follows the game from the logo through the login to the world map, then checks the login panel
 * and the header. Tests that look at the launch itself turn off wait_for_menu and run the game on
 * step by step; the others begin with the menu ready. The outcome is read from State(), from the
 * hub's login flags and from the counted Login_Guest events, and what must outlast the screen is
 * read from the preferences.
 */
#include "base/files.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "hub/main_app.h"
#include "shell/canvas/main_activity.h"
#include "shell/launch/main_application.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/puzzle_state.h"
#include "shell/shell_test.h"
#include "state/app_data.h"
#include "state/app_settings.h"

namespace shell {
namespace {

constexpr float kFewFrames = 0.06f;

// Stops as soon as the menu scene is active, which is before the login has ended.
void RunToLoginPanel(GameDriver& game) {
  game.RunUntil([] { return engine::Scenes().ActiveName() == "MenuN"; });
}

TEST(Launch, OfflineGoesFromTheLogoToTheWorldMapWithoutLoadingTexts) {
  GameDriver game({.network = Network::kOffline, .wait_for_menu = false});
  EXPECT_EQ(engine::Scenes().ActiveIndex(), 0);
  EXPECT_EQ(CommonCanvasManager::GetScreenSourceName(), "");

  const engine::Node& picture = *engine::FindByName("TitlePicture");
  // The fade is timed from the first moment the picture can be seen; without this step the time
  // before it would be counted as well.
  game.RunUntil([&] { return picture.opacity > 0; });
  const auto fade = game.RunUntil([] { return engine::Scenes().ActiveName() == "MenuN"; });
  EXPECT_NEAR(fade.count(), 1, kFewFrames);

  // The expectation sits inside the condition, so it is checked each time the condition is
  // evaluated and catches a loading text that shows only briefly.
  const auto wait = game.RunUntil([&] {
    EXPECT_EQ(game.TextOf("LoggingText"), "");
    return State() == MenuState::SelectWorld;
  });
  EXPECT_NEAR(wait.count(), 0.5, kFewFrames);
  EXPECT_EQ(game.analytics.Count("Login_Guest"), 0);
  game.Frame();
  EXPECT_EQ(game.TextOf("Lives"), "5");
}

TEST(Launch, OnlineSignsInAsTheDevicesGuest) {
  GameDriver game;
  EXPECT_TRUE(hub::Hub().IsLoggedIn());
  EXPECT_EQ(game.analytics.Count("Login_Guest"), 1);
  EXPECT_EQ(Preferences().GetString("PlayerName"), "guest_89abcdef");
  EXPECT_TRUE(render::DecodeImage(*base::ReadFile(game.DataFolder() + "/player_avatar.png")));
  game.RunUntilShown("guest_89abcdef");
}

TEST(Launch, LoadingTextsFollowEachOtherUntilTheNetworkGoes) {
  GameDriver game({.wait_for_menu = false});
  RunToLoginPanel(game);
  // As if a login were under way and never answered.
  PuzzleState().isLoginInitiated = true;
  game.RunUntilShown("Pimo is getting ready...");
  // Each delay counts from the text before it, so the three follow after 0.25, 0.75 and 1.5
  // seconds in all.
  for (const auto& [text, after] : {std::pair{"Building path for pimo...", 0.25},
                                    {"Pimo is dressing up...", 0.5},
                                    {"Wait, we are baking puzzles for you...", 0.75}}) {
    EXPECT_NEAR(game.RunUntil([&] { return game.Shows(text); }).count(), after, kFewFrames);
  }
  EXPECT_EQ(game.analytics.Count("Login_Guest"), 0);

  // The login that never ends is given up once the network goes, and the map opens without a guest
  // login.
  game.network.SetReachable(false);
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
}

TEST(Launch, AStaleSocialTokenEndsInAGuestLogin) {
  GameDriver game({.wait_for_menu = false});
  // Set after the driver is built but before the game runs on, so the launch finds the token when
  // it comes to the login.
  state::AppSettings::FacebookAccessToken.Set("stale");
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
  EXPECT_TRUE(hub::Hub().IsLoggedIn());

  // With the player already logged in, a second check must also get rid of a stale token.
  state::AppSettings::FacebookAccessToken.Set("stale");
  MainApplication::mApp->checkLogin();
  game.RunUntil([] { return state::AppSettings::FacebookAccessToken.Get().empty(); });
}

// With 0 gems no reward is offered, with 25 the button reads "GET 25". Choosing a social login
// takes the guest back to the LogIn state first, and the game then returns to the map by itself.
TEST(Login, TheSocialPanelOffersAGuestTheRewardAndLogsOut) {
  GameDriver game;
  state::AppData::FBLoginGems = 0;
  Buttons().OpenLoginPanel();
  game.RunUntilShown("Login with google");
  EXPECT_FALSE(game.Shows("GET"));
  game.Back();

  state::AppData::FBLoginGems = 25;
  Buttons().OpenLoginPanel();
  game.RunUntilShown("GET 25");
  game.Tap("Login with facebook");
  EXPECT_EQ(State(), MenuState::LogIn);
  EXPECT_TRUE(ResetManager::Instance().ResetAchievements);
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
}

TEST(Login, ALogoutBeforeTheMapHasOpenedSignsInAgain) {
  GameDriver game({.wait_for_menu = false});
  game.RunUntil([] { return MenuController::Find() != nullptr; });
  // Without instant replies there is a stretch in which the user is logged in but the map is not
  // yet open. The ASSERT makes sure that the logout falls into it.
  game.instant_network = false;
  game.RunUntil([] { return hub::Hub().isUserLoggedIn; }, 1s);
  ASSERT_EQ(State(), MenuState::LogIn);
  Buttons().OnLogin(records::LoginType::FACEBOOK);
  game.instant_network = true;
  // Both must hold at once, as the map alone could open without a session.
  game.RunUntil([] { return State() == MenuState::SelectWorld && hub::Hub().IsLoggedIn(); });
}

// Tapping "Connected" must neither log the player out nor leave the map.
TEST(Login, TheSocialPanelHasNothingToOfferASocialPlayer) {
  GameDriver game({.network = Network::kSocial});
  Buttons().OpenLoginPanel();
  game.Tap("Connected");
  EXPECT_EQ(State(), MenuState::SelectWorld);
  EXPECT_TRUE(game.Shows("Connected"));
}

TEST(Header, ShowsAChosenNameCutToTwentyCharacters) {
  GameDriver game({.network = Network::kOffline});
  // Confirming an empty field shows a message and stores nothing.
  Canvas().OpenEditGuestNamePanel();
  game.Tap("OK");
  EXPECT_TRUE(game.Shows("Please enter a name."));
  EXPECT_FALSE(Preferences().HasKey("GuestName"));

  game.Tap("GuestName");
  game.Type("Émilie du Châtelet-Lomont");
  game.Tap("OK");
  // The cut counts characters, not bytes: "Émilie du Châtelet-L" has 20 characters but 22 bytes in
  // UTF-8. The dots come on top of the 20, and the preference keeps the full name.
  EXPECT_EQ(game.TextOf("UserName"), "Émilie du Châtelet-L...");
  EXPECT_EQ(Preferences().GetString("GuestName"), "Émilie du Châtelet-Lomont");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST(Header, CountsSolvedLevelsAndKeepsTheDefaultPictureOverABrokenOne) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(1, 5);
  EXPECT_EQ(game.TextOf("UserLevel"), "55");

  // These bytes cannot be decoded as an image, so assigning the user must leave the default
  // texture in place.
  hub::Hub().CurrentUser()->SetAvatarImage(records::MakeImageBytes("not a picture"));
  MainActivity::Instance().AssignCurrentUser("test");
  EXPECT_EQ(MainActivity::Instance().UserAvatar->sprite.texture, Canvas().DefaultUserDPSprite);
}

}  // namespace
}  // namespace shell
