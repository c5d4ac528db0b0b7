/*
 * Binds a recycled list cell to the goal at its index, and holds a separate probe that logs a
 * failed picture download.
 */
#include "challenges/goals/achievements_callback.h"

#include "base/log.h"
#include "base/service.h"
#include "challenges/goals/goal_screens.h"
#include "engine/ui/button.h"
#include "platform/http.h"
#include "shell/menu/callback_reference_manager.h"
#include "shell/widgets/web_picture.h"

namespace challenges {
namespace {

// Takes the address by value, because the routine goes on over later frames, after its caller has
// returned.
engine::Routine Probe(std::string url) {
  const auto download = base::Use<platform::Http>().Get(url);
  while (!download->IsDone()) co_await engine::NextFrame();
  if (const auto& response = download->Response(); !response.Ok()) {
    base::LogWarning("Unable to download image for achievement {}", response.error);
  }
}

}  // namespace

void AchievementsCallback::ScrollCellIndex(int index) {
  const auto* lists = shell::CallbackReferenceManager::Find();
  // Without the menu or a goal at this index, the cell keeps what it showed before.
  if (!lists) return;
  auto& screen = lists->PanelAchievement->Get<AchievementScreen>();
  const GoalPtr goal = screen.GetAchievement(index);
  if (!goal) return;
  node().name = AchievementScreen::kRowPrefix + goal->Title;
  auto& row = node().Get<GoalRow>();
  row.Show(*goal);
  // A recycled cell still carries the listener of its former goal, which must go before this one
  // is added.
  row.Claim->RemoveAllListeners().OnClick(screen, &AchievementScreen::ClaimAchievement, goal);
  row.Icon->Show(goal->ImageUrl, goal->ImageUrl.empty() ? "" : goal->Title + ".png");
}

void AchieventItem::setImage(std::string url) { StartRoutine(Probe(std::move(url))); }

}  // namespace challenges
