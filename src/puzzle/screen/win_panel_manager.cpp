/*
 * Fills in the win panels as they are enabled. For the level set, OnEnable picks the next-level or
 * next-world texts, shows the reward, reports milestone wins and starts particles that a timer
 * stops. The reward comes from PuzzleState and is used up by being shown. For listed puzzles, the
 * second class only sends the favourite click on and listens for its outcome.
 */
#include "puzzle/screen/win_panel_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using shell::PuzzleState;

// The levels, counting from 1, whose first win is reported; in the first world also those up to
// kLastOpeningLevel.
constexpr std::array kMilestones{1, 10, 25, 50};
constexpr int kLastOpeningLevel = 5;

// Gives 0 when nobody is signed in, there is no progress, or the world has no entry yet. The world
// counts from 0, like Question::currentWorld.
int BestLevelIn(int world) {
  const auto user = state::SignedInUser();
  if (!user || !user->Progress()) return 0;
  const auto& items = *user->Progress();
  const auto found = std::ranges::find(items, world, &records::PlayerProgressInfo::World);
  return found == items.end() ? 0 : (*found)->Level;
}

void ShowBadge(engine::Node& badge, ui::Label& label, int count) {
  badge.SetActive(count > 0);
  label.SetText(std::to_string(count));
}

void LogFirstTimeResults() {
  const int world = Question::currentWorld + 1;
  const int level = Question::currentLevel + 1;
  // In the first world this lets levels 1 to 5 through, and the milestones add 10, 25 and 50; in
  // other worlds only 1, 10, 25 and 50 count.
  const bool opening = world == 1 && level <= kLastOpeningLevel;
  if (!opening && std::ranges::count(kMilestones, level) == 0) return;
  Analytics().TrackFirstTime(
      fmt::format("{}W{} level {} result", shell::events::kFirstTimePrefix, world, level),
      fmt::format("FirstTimeW{}L{}Result", world, level));
}

}  // namespace

void WinPanelManager::OnEnable() {
  leads_ == Leads::kToNextLevel ? ShowNextLevel() : ShowNextWorld();
  DisplayReward();
  LogFirstTimeResults();
  WinParticles->SetActive(true);
  Invoke("DisableParticle", ParticleDisableTime, [this] { DisableParticle(); });
}

void WinPanelManager::ShowNextLevel() {
  if (UpNext) UpNext->SetActive(true);
  const bool first_win = BestLevelIn(Question::currentWorld) < Question::currentLevel;
  // One is added to count from 1 and one for the next level: a currentLevel of 4 is the fifth
  // level, so this shows "Level-6".
  NextLevelText->SetText(fmt::format("Level-{}", Question::currentLevel + 2));
  TitleText->SetText(first_win ? "Reward + Level Unlocked!" : "Reward!");
}

void WinPanelManager::ShowNextWorld() {
  // The last world's last level leads to no world.
  const bool last = Question::currentWorld + 1 >= PuzzleState().GetMaxWorlds();
  for (const auto& shown : {UpNext, NextWorldButton, SmallHomeButton}) {
    if (shown) shown->SetActive(!last);
  }
  if (HomeButton) HomeButton->SetActive(last);
  if (last) {
    NextLevelText->SetText("");
    return TitleText->SetText("Reward!");
  }
  // In currentWorld 1, a highest unlocked world of 1 makes this a first win; at 2 the next world
  // was open already.
  const bool first_win = hub::Hub().HighestUnlockedWorld <= Question::currentWorld;
  NextLevelText->SetText(fmt::format("World-{}", Question::currentWorld + 2));
  TitleText->SetText(first_win ? "Reward + World Unlocked!" : "Reward!");
}

void WinPanelManager::DisplayReward() {
  // Taking the reward out means it shows once; opening the panel again finds none.
  const auto held = std::exchange(PuzzleState().CurrentLevelReward, std::nullopt);
  records::RewardsInfo shown;
  // A reward held for another level is dropped, not kept for later, and the badges fall back to an
  // empty RewardsInfo.
  if (held && held->World == Question::currentWorld && held->Level == Question::currentLevel) {
    shown = *held;
    // The returned life fills in only where the reward has none; it is not added to lives already
    // granted.
    if (shown.Lives <= 0 && state::AppData::RetutnLife) shown.Lives = 1;
  }
  ShowBadge(*RewardGems, *GemsText, shown.Gems);
  ShowBadge(*RewardHints, *HintText, shown.Hints);
  ShowBadge(*RewardLife, *LifeText, shown.Lives);
}

void TempPuzzleWinManager::AddToFavourite() {
  shell::CommonCanvasManager::Instance().OnFavouriteButtonClicked();
  // The favourite click is sent on even without a play screen; only its tracking is skipped.
  if (auto* screen = engine::OnMainCamera<ButtonGamePlay>()) {
    screen->TrackResultScreenClick("Add to favourite", "Favorite button");
  }
}

void TempPuzzleWinManager::OnEnable() {
  Listen(hub::Hub().OnAddPuzzleToFavouriteError, shell::FailRequest);
  Listen(hub::Hub().OnAddPuzzleToFavouriteSuccess, [] {
    shell::HideSpinner();
    state::QueueToast("Added Puzzle to Favourite.");
  });
}

// The panel may close before the answer comes, which would otherwise leave the spinner up.
void TempPuzzleWinManager::OnDisable() { shell::HideSpinner(); }

}  // namespace puzzle
