#include "cardtable/notification_manager.h"
#include "engine/scene/find.h"

#include <fmt/core.h>

#include "base/text.h"
#include "cardtable/dialog_manager.h"
#include "engine/ui/label.h"
#include "state/util/const.h"
#include "state/util/time_parser.h"

namespace cardtable {
namespace {

using state::Const;

constexpr std::int64_t kMillisecond = 1000;

bool IsBlank(const std::optional<std::string>& msg) { return !msg || base::Trim(*msg).empty(); }

void Write(const NotificationManager::Words& label, std::string text) {
  if (label) label->SetText(std::move(text));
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
  shown_.push_back(std::move(msgQue.front()));
  msgQue.pop_front();
  if (shown_.size() > kTopLines) shown_.erase(shown_.begin());
  Restart(top_hold_, HoldTop());
  if (!msgQue.empty()) StartRoutine(ShowTop());
}

engine::Routine NotificationManager::HoldTop() {
  Write(topLabel, base::Join(shown_, "\n"));
  Switch(topNotification, true);
  co_await engine::Wait(kTopHold);
  shown_.clear();
  Switch(topNotification, false);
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
