#include "cardtable/notification_manager.h"
#include "engine/scene/find.h"

#include <fmt/core.h>

#include <algorithm>

#include "art/ui/panels.h"
#include "base/text.h"
#include "cardtable/dialog_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "state/util/const.h"
#include "state/util/time_parser.h"

namespace cardtable {
namespace {

using state::Const;

constexpr std::int64_t kMillisecond = 1000;

bool IsBlank(const std::optional<std::string>& msg) { return !msg || base::Trim(*msg).empty(); }

// The pixels of a node and of all that is shown under it.
bool Reaches(const engine::Node& node, const ui::Area& area) {
  if (!ui::ScreenArea(node).Intersection(area).Empty()) return true;
  return std::ranges::any_of(
      node.Children(), [&](const auto& child) { return child->Active() && Reaches(*child, area); });
}

// Whether a dialog's card, with the ribbon and the cross that stand out of it, reaches over the
// area; `skipped` and what is under it are not looked at.
bool CardOver(const engine::Node& node, const ui::Area& area, const engine::Node& skipped) {
  if (&node == &skipped || !node.Active()) return false;
  if (node.Find<art::DialogCard>()) return Reaches(node, area);
  return std::ranges::any_of(node.Children(),
                             [&](const auto& child) { return CardOver(*child, area, skipped); });
}

// A notice is a sentence of the game's, or of the server's, often with a player's name in it.
void Write(const NotificationManager::Words& label, std::string_view text) {
  if (label) label->SetText(base::InItsDirection(text));
}

// Lines that are each a sentence made to read in its own direction already.
void WriteLines(const NotificationManager::Words& label, const std::vector<std::string>& lines) {
  if (label) label->SetText(base::Join(lines, "\n"));
}

void Switch(const NotificationManager::Notice& notice, bool on) {
  if (notice) notice->SetActive(on);
}

}  // namespace

void NotificationManager::showTopNotification(const std::optional<std::string>& msg) {
  if (IsBlank(msg)) return;
  msgQue.push_back(*msg);
  if (msgQue.size() == 1) StartRoutine(ShowTop());
}

// Takes one notice a frame, in order of arrival, and shows it.
engine::Routine NotificationManager::ShowTop() {
  co_await engine::NextFrame();
  if (msgQue.empty()) co_return;
  // Each line its own sentence, which keeps its own direction.
  shown_.push_back(base::InItsDirection(msgQue.front()));
  msgQue.pop_front();
  if (shown_.size() > kTopLines) shown_.erase(shown_.begin());
  Restart(top_hold_, HoldTop());
  if (!msgQue.empty()) StartRoutine(ShowTop());
}

engine::Routine NotificationManager::HoldTop() {
  WriteLines(topLabel, shown_);
  Switch(topNotification, true);
  // Where the words now reach, in this frame.
  ui::UpdateLayout();
  HideIfCovered();
  co_await engine::Wait(kTopHold);
  shown_.clear();
  Switch(topNotification, false);
}

void NotificationManager::OnLateUpdate() { HideIfCovered(); }

void NotificationManager::HideIfCovered() const {
  if (!topNotification || !topNotification->Active()) return;
  const ui::Area notice = ui::ScreenArea(*topNotification);
  const engine::Node* canvas = node().Parent();
  const bool covered = canvas && CardOver(*canvas, notice, node());
  topNotification->opacity = covered ? 0.f : 1.f;
}

void NotificationManager::showMiddleNotification(const std::optional<std::string>& msg) {
  if (IsBlank(msg)) return;
  Restart(middle_, ShowMiddle(*msg));
}

engine::Routine NotificationManager::ShowMiddle(std::string msg) {
  Write(upperLabel, std::move(msg));
  Switch(upperNotification, true);
  co_await engine::Wait(Const::THREE_SECOND);
  Switch(upperNotification, false);
}

void NotificationManager::showlowerNotification(std::string msg) {
  StartRoutine(ShowLower(std::move(msg)));
}

engine::Routine NotificationManager::ShowLower(std::string msg) {
  Write(lowerLabel, std::move(msg));
  Switch(lowerNotification, true);
  co_await engine::Wait(Const::THREE_SECOND);
  Switch(lowerNotification, false);
}

void NotificationManager::showDelayedUpperNotification(std::int64_t time, std::string /*msg*/) {
  StartRoutine(CountDown(time));
}

engine::Routine NotificationManager::CountDown(std::int64_t time) {
  const std::int64_t left = time - state::TimeParser::getCurrentTime();
  if (left < kMillisecond) co_return;
  Switch(upperNotification, true);
  for (std::int64_t seconds = left / kMillisecond;; --seconds) {
    if (seconds < 0) break;
    Write(upperLabel, fmt::format("New round will start in {0} seconds.", seconds));
    co_await engine::Wait(Const::ONE_SECOND);
  }
  Switch(upperNotification, false);
}

void NotificationManager::showBottomNotification(const std::optional<std::string>& msg) {
  if (!msg || msg->empty() || isBottomNotificationVisible) return;
  const engine::Node* dialogs = engine::FindByName(Const::GO_DIALOGS);
  const DialogManager* manager = dialogs ? dialogs->Find<DialogManager>() : nullptr;
  if (manager && (manager->isLeaderBoardActive || manager->isInviteFriendDialogActive)) return;
  isBottomNotificationVisible = true;
  Write(bottomLabel, *msg);
  StartRoutine(ShowBottom());
}

engine::Routine NotificationManager::ShowBottom() {
  Switch(bottomNotification, true);
  co_await engine::NextFrame();
}

void NotificationManager::hideBottomNotification() {
  if (isBottomNotificationVisible) StartRoutine(HideBottom());
}

engine::Routine NotificationManager::HideBottom() {
  co_await engine::NextFrame();
  Switch(bottomNotification, false);
  isBottomNotificationVisible = false;
}

}  // namespace cardtable
