// The row of buttons along the foot of both maps.
#include "art/ui/widgets.h"
#include "challenges/received/received_challenge_count_manager.h"
#include "scenes/shell/menu_half.h"
#include "scenes/social/social_screens.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/menu/buttons_panle_controller.h"

namespace scenes {

// Fills the ButtonPanel of the menu, which must exist already, with a dock of tiles and a corner
// for the settings and back buttons. Clicks on them go to half.buttons. The camera must already
// carry InteractibilityBasedOnInternetController, since it is fetched below and not added.
void BuildHomeButtons(const MenuHalf& half) {
  using art::Picture;
  using engine::Node;
  using Buttons = shell::MenuButtonController;

  // As wide as leaves room for the corner's button; the captions share the size that fits the
  // longest.
  constexpr float kTileWidth = 124;

  Node& panel = *half.menu.ButtonPanel;
  auto& dock = art::Corner(panel, ui::kBottom).Named("HomeButtons").Gap(art::kTightGap).Margin(14);
  // The handler's type is left open so that each call can pass a method pointer directly. The name
  // becomes both the node's name and the caption, and the tile comes back as a node, so that
  // badges and components can be attached to it.
  const auto tile = [&](const std::string& name, Picture picture, auto handler) -> Node& {
    return art::TileButton(dock, name, picture, name)
        .Width(kTileWidth)
        .OnClick(half.buttons, handler);
  };

  Node& goals = tile("Goals", Picture::kTrophy, &Buttons::OnAchievementButton);
  tile("My Levels", Picture::kLevels, &Buttons::OnMyLevel);
  Node& create = tile("Create", Picture::kPencil, &Buttons::OnLevelMakingButton);
  Node& community = tile("Community", Picture::kGlobe, &Buttons::OnCommunityLevel);
  Node& leaderboard = tile("Leaderboard", Picture::kPodium, &Buttons::OnLeaderboardButton);
  Node& invite = tile("Invite", Picture::kMail, &Buttons::OnInvite);
  Node& challenges = tile("Challenges", Picture::kChallenge, &Buttons::OnChallengeTracking);
  // The badge starts hidden and is handed to the manager on the same tile, which can then show it
  // with a count.
  challenges.Add<challenges::ReceivedChallengeCountManager>().NotificationCount =
      art::Badge(challenges).Named("ChallengeCount").Hidden();
  challenges.Add<challenges::ChallengeInfoNotifier>();

  Node& alerts = tile("Alerts", Picture::kBell, &Buttons::OnAlert);
  AddAlertBadge(alerts);
  // This comes after the last tile, because a tile added later would miss the shared caption size.
  art::MatchTileCaptions(dock);

  auto& switched = panel.Add<shell::ButtonsPanleController>();
  switched.CreateLevelButton = create;
  switched.CommunityLevelButton = community;
  // These six tiles depend on the connection; My Levels and Create are left out. The assignment
  // replaces the whole list, so anything put there earlier is lost.
  half.camera.node().Get<shell::InteractibilityBasedOnInternetController>().PanelsAndButtons = {
      goals, community, leaderboard, invite, challenges, alerts};

  // These two take turns in the corner: settings on the world map, back on a level map.
  auto& corner = art::Corner(panel, ui::kBottomLeft);
  half.menu.SettingButton =
      art::IconButton(corner, "Settings", art::Icon::kSettings, art::Tone::kBrand)
          .OnClick(half.buttons, &Buttons::OnSettings)
          .node();
  half.menu.PanelBackButton = art::IconButton(corner, "Back", art::Icon::kBack, art::Tone::kPlain)
                                  .OnClick(half.buttons, &Buttons::OnBackButton)
                                  .node();
}

}  // namespace scenes
