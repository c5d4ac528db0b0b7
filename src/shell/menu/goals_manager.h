#pragma once

#include "engine/scene/node.h"
#include "records/achievement_info.h"

namespace ui {
class Button;
}

namespace shell {

// The two tabs of the goals screen. It sits on the menu's AchievementPanel, which always opens on
// the daily challenges.
class GoalsManager : public engine::Component {
 public:
  engine::Handle<engine::Node> DailyChallengePanel, AchievementsPanel;
  engine::Handle<ui::Button> DailyChallengeButton, AchievmentButton;

  void ChangeGoalState(records::GoalsState state);
  void OnDailyChallenge() { OnTab(records::GoalsState::DailyChallenge); }
  void OnAchievement() { OnTab(records::GoalsState::Achievement); }

 private:
  void OnEnable() override { ChangeGoalState(records::GoalsState::DailyChallenge); }
  // Or it would fetch its list at the next opening, only to be hidden again.
  void OnDisable() override { AchievementsPanel->SetActive(false); }
  void OnTab(records::GoalsState state);
};

}  // namespace shell
