// The store, the profile, the settings, and the stand-ins for what a desktop lacks.
#include "base/service.h"
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/links.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/web_view_manager.h"
#include "shell/store/ad_helper.h"
#include "shell/store/bidding_manager.h"
#include "shell/store/world_unlock_store.h"

namespace {

using gallery::Tour;
using gallery::Visit;
using shell::CommonCanvasManager;

// The setup shared by the tours here that need friends; the others run with the default network.
support::GameSetup Social() { return {.network = support::Network::kSocial}; }

const Tour kStore("store", {}, [](Visit& game) {
  game.Tap("Gems");
  game.Shot("gems");
  game.Tap("Lives");
  game.Shot("lives");
  game.Tap("Hints");
  game.Shot("hints");
  // This picks an offer by its price. The picture holds only as long as a new player starts with
  // fewer than 90 gems.
  game.Tap("90 Gems");
  game.Shot("too-dear");
  game.Back();
  game.RunFor(5s);
  shell::WorldUnlockStore::ShowWorldBuyMessageForIos();
  game.Shot("world-offer");
});

// The server's data turns on all six tabs and gives a purse of six digits, to see how the header
// holds them. The empty lists for "first_step" and "solve" leave the Hints tab with nothing to
// sell, which the last picture shows.
const Tour kFullStore(
    "store-all-tabs",
    {.server_data = R"({"settings": {"store_tabs": "Lives,Hints,Gems,Characters,Combo,Free"},
                        "purse": {"gems": 123456}, "store": {"first_step": [], "solve": []}})"},
    [](Visit& game) {
      game.Tap("Gems");
      game.Tap("Characters");
      game.Shot("characters");
      game.Tap("Combo");
      game.Shot("combo");
      game.Tap("Hints");
      game.Shot("no-offers");
    });

const Tour kProfile("profile", Social(), [](Visit& game) {
  game.Tap("Profile");
  game.Shot("own");
  // The tooltip comes from the pointer resting on the level, so the pointer is moved there and
  // nothing is tapped.
  game.MoveTo(game.PointOf("ProfileLevel"));
  game.Shot("tooltip");
  game.Back();

  // This person is made on the spot and is not one of the sample friends, so the profile has only
  // what is set here until the figures arrive.
  auto stranger =
      std::make_shared<records::Friend>(records::Gender{}, "Wilhelmina Montgomery-Fairweather",
                                        "wilhelmina", "wilhelmina@game.example");
  stranger->Money = "12450";
  stranger->SetFriendId("");
  CommonCanvasManager::Instance().OpenUserProfile(stranger);
  records::PlayerInfoData figures{.TotalLevelCleared = 128,
                                  .TotalLevelsCreated = 14,
                                  .TotalLevelsShared = 9,
                                  .TotalChallengesAccepted = 31,
                                  .UserId = "wilhelmina@game.example"};
  // Eight achievements are more than the panel shows at once, so there is something left to reach
  // with "Later".
  const std::pair<const char*, const char*> kEarned[] = {
      {"First Steps", "flag"}, {"Finding the Way", "star"}, {"Pathfinder", "medal"},
      {"Explorer", "globe"},   {"Architect", "cube"},       {"Master Builder", "cubes"},
      {"Bright Idea", "bulb"}, {"Collector", "bookmark"}};
  for (const auto& [title, icon] : kEarned) {
    // The icon's name becomes an address on the local server: "flag" gives the server's address
    // followed by /goals/flag.png.
    figures.UnlockedAchievements.push_back(
        std::make_shared<records::AchievementInfo>(records::AchievementInfo{
            .Title = title, .ImageUrl = game.server().WebAddress() + "/goals/" + icon + ".png"}));
  }
  // The figures are raised only after the profile is open, as a late answer would come. They carry
  // the same user id as the stranger's address, which ties them to the person on the screen.
  hub::Hub().OnGetCurrentUserSuccess.Raise(figures);
  game.Shot("friend");
  game.Tap("Later");
  game.Shot("friend-more-achievements");
});

const Tour kSettings("settings", {}, [](Visit& game) {
  game.Tap("Settings");
  game.Shot("guest");
  game.Tap("Sound");
  game.Tap("MusicButton");
  game.Shot("sound");
  game.Tap("Change name");
  game.Tap("GuestName");
  game.Type("Wilhelmina Montgomery-Fairweather");
  game.Shot("guest-name");
  game.Tap("OK");
  game.Tap("Sound");
  game.Shot("long-name");
  game.Tap("Change name");
  game.Tap("GuestName");
  // These 21 letters have no space or hyphen, so the name cannot be broken over two lines as the
  // one before it can.
  game.Type("Abcdefghijklmnopqrstu");
  game.Tap("OK");
  game.Shot("long-word");
  // From here on, opening a link fails, which brings up what the game shows when there is no mail
  // program or browser. It is set back before the help page is opened.
  game.links.fails = true;
  game.Tap("Help and support");
  game.Shot("no-mail-program");
  game.Back();
  // The link is opened through the service directly, with a long query, so that the message has a
  // long address to fit in.
  base::Use<platform::LinkOpener>().Open(game.server().WebAddress() +
                                         "/updates/latest?from=1.36&channel=desktop");
  game.Shot("no-browser");
  game.Back();
  game.links.fails = false;
  game.Tap("How To Play");
  game.Shot("how-to-play");
  game.Back();
  shell::WebViewManager::Open("F.A.Q", game.server().WebAddress() + "/missing");
  game.Shot("page-missing");
  game.Back();
  // The first Back closes the page and this one closes the settings, which puts the map's buttons
  // in reach again.
  game.Back();
  game.Tap("World 1");
  game.Shot("long-name-on-the-map", 2s);
});

const Tour kSocialPanels("social-panels", Social(), [](Visit& game) {
  game.Tap("Settings");
  game.Shot("settings");
  game.Back();
  auto& canvas = CommonCanvasManager::Instance();
  canvas.OpenBiddingPanel();
  game.Shot("stake");
  // The choices are filled in by hand, and this must come before the tap, because "15 Gems" is one
  // of them.
  canvas.BiddingPanel->Get<shell::BiddingManager>().PopulateBids();
  game.Tap("15 Gems");
  game.Shot("stake-choices");
});

const Tour kStandIns("stand-ins", {}, [](Visit& game) {
  CommonCanvasManager::Instance().NativeSharing();
  game.Shot("share");
  game.Back();
  shell::AdHelper::Instance().PlayVideo();
  game.Shot("video", 2s);
  // The second picture waits longer, so that it catches the end of the video and not its middle.
  game.Shot("video-end", 3.5s);
});

}  // namespace
