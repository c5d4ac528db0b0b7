/*
 * Builds the menu in three steps whose order matters: the camera, then an empty panel for each
 * menu state, then the contents of those panels. The menu's controllers sit on the camera's node,
 * and MenuHalf carries references to them and to the canvas from builder to builder. The builders
 * find their panels through the controller's fields, so these must be set before the first builder
 * runs.
 */
#include "scenes/shell/menu_half.h"

#include "art/ui/layout.h"
#include "engine/scene/find.h"
#include "scenes/challenges/challenge_screens.h"
#include "scenes/community/level_lists.h"
#include "scenes/maps/maps.h"
#include "scenes/social/social_screens.h"
#include "scenes/store/store_screens.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/menu/story_teller.h"
#include "shell/services/settings/settings_controller.h"

namespace scenes {
namespace {

using engine::Node;

engine::Camera& AddCamera(Node& root) {
  Node& node = root.AddChild("MenuCamera");
  node.tag = engine::kMainCameraTag;
  node.Add<shell::InteractibilityBasedOnInternetController>();
  auto& camera = node.Add<engine::Camera>();
  camera.background = engine::Rgb(0x9FD8FF);
  return camera;
}

// From the back to the front.
void AddPanels(const MenuHalf& half) {
  // A hidden layer on the canvas. Later layers lie in front of earlier ones, so moving a line
  // below changes what covers what; the login panel, made last, covers the other layers.
  const auto layer = [&](std::string name) -> Node& {
    return art::Layer(half.canvas, std::move(name)).Hidden();
  };
  shell::MenuController& menu = half.menu;
  menu.WorldsPanel = half.root.AddInactiveChild("WorldsPanel");
  menu.CurrentMapPanel = half.root.AddInactiveChild("CurrentMapPanel");
  menu.CinematicButtonPanel = layer("CinematicButtonPanel");
  menu.ButtonPanel = layer("ButtonPanel");
  menu.MyLevelPanel = layer("MyLevelPanel");
  menu.CommunityLevelPanel = layer("CommunityLevelPanel");
  menu.AchievementPanel = layer("AchievementPanel");
  menu.LeaderBoardAndInvitePanel = layer("LeaderBoardAndInvitePanel");
  menu.InboxPanel = layer("InboxPanel");
  menu.SettingPanel = layer("SettingPanel");
  menu.AlertPanel = layer("AlertPanel");
  menu.LoginPanel = layer("LoginPanel");
}

// Call this after AddPanels: the panel fields are dereferenced here and in the builders.
void FillPanels(const MenuHalf& half) {
  BuildLoginPanel(half);
  BuildHomeButtons(half);
  half.menu.CinematicButtonPanel->Add<shell::StoryTeller>();

  BuildWorldMap(half);
  BuildLevelMap(half);
  BuildCinematics(half);

  BuildMyLevels(half);
  BuildCommunityLevels(half);
  BuildGoalsScreen(half);

  BuildLeaderboard(half);
  BuildInbox(half);
  BuildAlerts(half);

  // Settings get their panel alone, not the whole half, so the sub-panel has to be handed to the
  // controller here.
  half.menu.SettingSubPanel = BuildSettings(*half.menu.SettingPanel).SoundSettingPanel;
}

}  // namespace

engine::Camera& BuildMenuHalf(Node& root) {
  engine::Camera& camera = AddCamera(root);
  // This struct is gone when the function returns, though what it refers to lives on in the scene.
  // A handler that runs later must keep half.menu or the like, never a reference to `half`.
  const MenuHalf half{.root = root,
                      .camera = camera,
                      .canvas = art::Canvas(root, "MenuCanvas"),
                      .menu = camera.node().Add<shell::MenuController>(),
                      .buttons = camera.node().Add<shell::MenuButtonController>(),
                      .lists = camera.node().Add<shell::CallbackReferenceManager>()};
  half.canvas.camera = camera;
  AddPanels(half);
  FillPanels(half);
  return camera;
}

}  // namespace scenes
