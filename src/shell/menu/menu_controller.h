// The menu half's state machine. Each state shows its own panels and hides the rest; the back
// action closes shared panels first, then walks the history, and at the top asks whether to quit.
//
// A state's panel is an inactive node that the controller shows and hides. Its own back or close
// button calls OnBackButtonClick, and never hides the panel itself.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/run_state.h"
#include "engine/scene/singleton.h"
#include "records/menu_state.h"

namespace shell {

// One tab of a menu screen.
struct MenuTab {
  engine::Handle<engine::Node> page;
  // Gives the tab's button its chosen or its normal look.
  std::function<void(bool chosen)> highlight;
};

// It sits on the menu's camera. Instance() reaches it from the play half too.
class MenuController : public engine::Singleton<MenuController> {
 public:
  using Panel = engine::Handle<engine::Node>;

  // These outlive a reload of the scene.
  static inline auto& currentMenuState = base::RunState(records::MenuState::LogIn);
  static inline auto& lastState = base::RunState(records::MenuState::LogIn);
  static inline auto& currentMyLevelState = base::RunState(records::MyLevelState::Created);
  static inline auto& currentCommunityLevelState =
      base::RunState(records::CommunityLevelState::TopRated);
  static inline auto& currentLeaderBoardState = base::RunState(records::LeaderBoardState::Local);

  Panel LoginPanel, WorldsPanel, CurrentMapPanel, ButtonPanel, CinematicButtonPanel;
  Panel MyLevelPanel, CommunityLevelPanel, LeaderBoardAndInvitePanel;
  Panel AchievementPanel, SettingPanel, InboxPanel, AlertPanel;
  // A page inside the settings, which the back action closes before the settings themselves.
  Panel SettingSubPanel;
  Panel BackButton, SettingButton, PanelBackButton;

  // In the order of MyLevelState, CommunityLevelState and LeaderBoardState.
  std::array<MenuTab, 3> MyLevelTabs;
  std::array<MenuTab, 3> CommunityLevelTabs;
  std::array<MenuTab, 2> LeaderBoardTabs;

  int puzzleNum = 0;  // The level chosen on the level map.

  static records::MenuState GetCurrentMenuState() { return currentMenuState; }
  int worldNum() const { return world_; }
  // Whether the level preview is open.
  bool isFriendsPanelActive() const;

  void ChangeMenuState(records::MenuState toState);
  void ChangeStateFromPlayScene(records::MenuState state);
  void ChangeMyLevelState(records::MyLevelState toState);
  void ChangeCommunityLevelState(records::CommunityLevelState toState);
  void ChangeLeaderBoardState(records::LeaderBoardState toState);
  void UpdatePanel();

  // Clamped to the worlds there are.
  void SetWorld(int index);
  void SetPuzzle(int index) { puzzleNum = index; }
  // Opens the level preview: for a level from a list, which the caller has put into the puzzle
  // state, or else for level `puzzleNum` of the world shown.
  void EnableFriendsLevelPanel(bool isTempPuzzle);

  void OnBackButton(bool playCloseSound);
  void OnBackButtonClick();

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<Panel> PanelsOf(records::MenuState state) const;
  void HidePanelsExcept(const std::vector<Panel>& kept);
  void EnableSelectedPanel(records::MenuState state);
  void ShowTabs(records::MenuState state);
  void ShowButtons(records::MenuState state);
  void PlayMusic(records::MenuState state) const;
  engine::Routine FadeToEditor();
  bool SelectBuiltInLevel() const;
  void CloseSharedPanel();
  void CloseSettings();
  void UpdateStates();
  void StoreHistory() const;

  std::vector<records::MenuState> history_;  // Oldest first.
  int world_ = 0;
  engine::RoutineSlot leaving_;
};

}  // namespace shell
