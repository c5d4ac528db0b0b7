// The variants of the win overlay. Each fills itself in when it is shown.
#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace puzzle {

// For a level of the level set: what comes next, and the reward that the server has granted. It
// credits nothing itself.
class WinPanelManager : public engine::Component {
 public:
  enum class Leads { kToNextLevel, kToNextWorld };

  explicit WinPanelManager(Leads leads) : leads_(leads) {}

  engine::Handle<ui::Label> TitleText;
  engine::Handle<ui::Label> NextLevelText;
  engine::Handle<engine::Node> UpNext;  // The row of NextLevelText, hidden when nothing is next.
  // The next-world panel's ways on: to the map, where the next world waits; or after the last
  // world's last level, home to the map, large in place of the small home button.
  engine::Handle<engine::Node> NextWorldButton, HomeButton, SmallHomeButton;
  // Each badge is hidden unless the reward has some of it.
  engine::Handle<engine::Node> RewardLife, RewardGems, RewardHints;
  engine::Handle<ui::Label> LifeText, GemsText, HintText;
  engine::Handle<engine::Node> WinParticles;
  engine::Seconds ParticleDisableTime = 1s;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }

  void ShowNextLevel();
  void ShowNextWorld();
  void DisplayReward();
  void DisableParticle() { WinParticles->SetActive(false); }

  Leads leads_;
};

// For a level from a list or a challenge.
class TempPuzzleWinManager : public engine::Component {
 public:
  void AddToFavourite();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace puzzle
