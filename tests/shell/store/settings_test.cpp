#include "base/text.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/clipboard.h"
#include "platform/web_view.h"
#include "shell/services/audio_manager.h"
#include "shell/services/native_share.h"
#include "shell/services/web_view_manager.h"
#include "shell/shell_test.h"
#include "state/app_settings.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kTutorialText[] = "Pimo walks straight ahead";

TEST(Settings, ShowAGuestsIdButNeverThePassword) {
  GameDriver game;
  game.Tap("Settings");
  game.RunUntilShown("Change name");
  EXPECT_EQ(game.TextOf("AccountId"), hub::Hub().CurrentUser()->FriendId());
  // GuestId is the secret part of a guest's account, so it must not appear anywhere on the screen,
  // unlike the FriendId above.
  EXPECT_FALSE(game.Shows(state::AppSettings::GuestId.Get()));
  EXPECT_TRUE(game.Shows("Version:1.36"));
  EXPECT_FALSE(game.Shows("Logout"));

  game.Tap("Help and support");
  // The mail is compared as a whole, so each space and line break counts. The body is
  // percent-encoded because it travels inside a mailto link, where a raw line break or space would
  // not be valid.
  const std::string body = "********** DO NOT DELETE************* \r\n User id : " +
                           hub::Hub().CurrentUser()->FriendJid()->Node() +
                           "\r\n Login: Guest\r\n Version: 1.36\r\n " + std::string(44, '*') +
                           " \r\n\r\n\r\n";
  EXPECT_THAT(game.links.opened,
              ElementsAre("mailto:support@game.example?subject=TAZU%20Support&body=" +
                          base::PercentEncode(body)));

  game.Tap("Change name");
  EXPECT_TRUE(Canvas().EditGuestNamePanel->ActiveSelf());
}

TEST(Settings, ShortenALongNameAsTheProfileDoes) {
  GameDriver game;
  // Of these 21 letters the first 13 are kept and two dots follow.
  hub::Hub().CurrentUser()->SetGuestDisplayName("Abcdefghijklmnopqrstu");
  game.Tap("Settings");
  game.RunUntilShown("Abcdefghijklm..");
}

TEST(Settings, HelpWithoutAMailProgramGivesTheAddressToCopy) {
  GameDriver game;
  game.links.fails = true;
  game.Tap("Settings");
  game.Tap("Help and support");
  game.RunUntilShown("Write to us");
  EXPECT_TRUE(game.Shows("support@game.example"));
  EXPECT_TRUE(game.Shows("Copy the address and paste it into your mail program."));
}

TEST(Settings, OpenWithoutACurrentUser) {
  GameDriver game({.network = Network::kOffline});
  // The user is taken away before the screen opens, so both the account row and the mail text have
  // to be built without one.
  hub::Hub().SetCurrentUser(nullptr);
  Buttons().OnSettings();
  game.Tap("Help and support");
  EXPECT_EQ(game.TextOf("AccountId"), "");
  EXPECT_EQ(game.links.opened.size(), 1);
}

TEST(Settings, MusicStaysOffAfterARestart) {
  GameDriver game;
  game.Tap("Settings");
  game.Tap("Sound");
  game.Tap("MusicButton");
  EXPECT_FALSE(AudioManager::Instance().isBackgroundMusicEnabled);
  EXPECT_TRUE(AudioManager::Instance().isEffectMusicEnabled);
  EXPECT_THAT(Reported(game, "Setting screen_Options"),
              ElementsAre(Pair("Clicked option name", "MUSIC")));

  game.Restart();
  // The default of 1 is what a lost setting would give, so the 0 proves that the choice was
  // stored.
  EXPECT_EQ(Preferences().GetInt("MusicButton", 1), 0);
  EXPECT_FALSE(AudioManager::Instance().isBackgroundMusicEnabled);
  // A stored value other than 0 counts as on, so one tap turns the 5 into 0.
  Preferences().SetInt("EffectButton", 5);
  game.Tap("Settings");
  game.Tap("Sound");
  game.Tap("MusicButton");
  game.Tap("EffectButton");
  EXPECT_TRUE(AudioManager::Instance().isBackgroundMusicEnabled);
  EXPECT_EQ(Preferences().GetInt("EffectButton"), 0);
  // Reported once, however many rows and buttons were tapped.
  EXPECT_EQ(game.analytics.Count("Setting screen_1st click inside"), 1);
}

TEST(Settings, TheBackKeyClosesTheSoundRowsFirstAndTheBackButtonEverything) {
  GameDriver game;
  game.Tap("Settings");
  game.Tap("Sound");
  // The key takes back one step: the sound rows close and the settings stay open.
  game.Back();
  EXPECT_FALSE(game.Shows("Music"));
  EXPECT_EQ(State(), MenuState::Setting);

  game.Tap("Sound");
  game.RunUntilShown("Music");
  // The button on the screen leaves the settings at once, even with the rows open. When they are
  // opened again, the rows start out closed.
  game.Tap("Back");
  EXPECT_EQ(State(), MenuState::SelectWorld);
  game.Tap("Settings");
  game.RunFor(0.5s);
  EXPECT_FALSE(game.Shows("Music"));
}

TEST(Settings, OfflineOnlyTheTutorialOpens) {
  GameDriver game({.network = Network::kOffline});
  game.Tap("Settings");
  for (const char* page : {"F.A.Q", "Legal/Privacy", "Terms & Condition"}) {
    game.Tap(page);
    game.RunUntilShown("Cannot connect to internet.");
    game.Back();
  }
  game.Tap("How To Play");
  game.RunUntilShown(kTutorialText);
  // The waiting sign must go once the page is there, even without a network.
  EXPECT_FALSE(engine::FindByName("Waiting"));
  game.Tap("Back");
  EXPECT_FALSE(game.Shows(kTutorialText));
  EXPECT_EQ(State(), MenuState::Setting);
}

TEST(Settings, LoggingOutAsksFirst) {
  GameDriver game({.network = Network::kSocial});
  game.Tap("Settings");
  game.RunUntilShown("FACEBOOK");
  // Changing the name is for guests; this player came in through a social login.
  EXPECT_FALSE(game.Shows("Change name"));
  game.Tap("Logout");
  game.Tap("No");
  EXPECT_TRUE(hub::Hub().IsLoggedIn());

  game.Tap("Logout");
  game.RunUntilShown("Are You Sure you want to logout.");
  game.Tap("Yes");
  EXPECT_EQ(State(), MenuState::LogIn);
  EXPECT_EQ(game.analytics.Count("Logout_FB"), 1);
  // No tap is needed here: after the logout the game finds its own way back to the choice of
  // worlds.
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
}

TEST(WebView, SaysWhenAPageDoesNotLoad) {
  GameDriver game;
  WebViewManager::Open("Gone", game.server().WebAddress() + "/nowhere");
  game.RunUntilShown("This page could not be loaded.");
}

TEST(WebView, KeepsItsMarginsAndEndsWithItsPanel) {
  // Counts its living views: a view adds itself when built and takes itself off when destroyed.
  // Since views keep a reference to the browser, it is declared before the game and so outlives
  // it.
  struct Browser : platform::WebViews {
    struct View : platform::WebView {
      explicit View(Browser& browser) : browser(browser) { ++browser.views; }
      ~View() override { --browser.views; }
      void SetMargins(Margins margins) override { browser.margins = margins; }
      void SetVisibility(bool) override {}
      void LoadURL(const std::string&) override {}
      void EvaluateScript(const std::string&) override {}
      Browser& browser;
    };
    std::unique_ptr<platform::WebView> Create() override { return std::make_unique<View>(*this); }
    int views = 0;
    platform::WebView::Margins margins;
  } browser;

  GameDriver game({.network = Network::kOffline});
  game.OpenLevel(0, 0);
  // Replaces the game's web views as long as this object lives, so it must come before the first
  // Open.
  const base::Provided<platform::WebViews> provided(browser);
  WebViewManager::Open("", "http://one.example");
  WebViewManager::Open("", "http://two.example");
  // The second page must reuse the first view or replace it, not leave two alive.
  EXPECT_EQ(browser.views, 1);
  EXPECT_EQ(browser.margins, (platform::WebView::Margins{153, 86, 153, 0}));
  // Closing the panel has to destroy the view, not merely hide it.
  game.Back();
  EXPECT_EQ(browser.views, 0);
}

TEST(Sharing, CopiesTheServersInvitation) {
  GameDriver game({.server_data = R"({"settings": {"sharevia_home_text": "",
                                                   "sharevia_url_android": "http://get.example"}})"});
  Canvas().NativeSharing();
  game.Tap("Copy");
  EXPECT_EQ(base::Use<platform::Clipboard>().ClipboardText(),
            "Play this awesome game. Get it at: http://get.example");
  game.Back();
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  NativeShare::Instance().WhatsappSharing();
  game.RunUntilShown("http://get.example");
  // The mark left by the earlier copy must not show when the panel opens again.
  EXPECT_FALSE(game.Shows("Copied!"));
}

}  // namespace
}  // namespace shell
