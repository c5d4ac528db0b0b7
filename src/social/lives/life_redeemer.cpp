#include "social/lives/life_redeemer.h"

#include <algorithm>

#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "social/lives/lives_manager.h"

namespace social {

using hub::Hub;
using shell::NotificationQueueManager;

void LifeRedeemer::OnStart() {
  ListenForLife(Hub().OnRedeemLifeSuccess,
                [this](const std::string& friend_id, int /*count*/) { OnRedeemed(friend_id); });
  // An error names nobody, but answers come in the order of their requests.
  ListenForLife(Hub().OnRedeemLifeError, [this] {
    if (!unanswered_.empty()) unanswered_.pop_front();
  });
  ListenForLife(Hub().OnLoginSuccess, [this] { unanswered_.clear(); });
}

bool LifeRedeemer::Redeem(const std::string& friend_id, int waiting, Asker asker) {
  shell::AudioManager::Instance().PlayButtonTapOpen();
  if (shell::ConnectivityHelper::Instance().IfError()) return false;
  // A life already asked for is still counted as waiting until the answer comes.
  if (waiting - std::ranges::count(unanswered_, friend_id, &Request::friend_id) < 1) return false;
  // Those on their way count, or a second tap would spend a friend's life on a full set.
  auto& lives = LivesManager::Instance();
  if (lives.GetAmountOfLives() + std::ssize(unanswered_) >= lives.GetMaxLives()) {
    NotificationQueueManager::Instance().AddMessageToQueue("You already have maximum lives.");
    return false;
  }
  unanswered_.push_back({friend_id, asker});
  Hub().RedeemLife({.FriendId = friend_id, .ReceivedLives = 1});
  return true;
}

void LifeRedeemer::OnRedeemed(const std::string& friend_id) {
  auto& lives = LivesManager::Instance();
  const auto request = std::ranges::find(unanswered_, friend_id, &Request::friend_id);
  const bool from_slide = request != unanswered_.end() && request->asker == Asker::kSlide;
  if (request != unanswered_.end()) unanswered_.erase(request);

  // Wherever it was claimed, the server is told of the life, or it would count one less than the
  // device. The life and the journal's record of it reach the disk together, as a win's do.
  lives.IncreaseLifeAndNote("Redeem");
  if (!from_slide) return;
  NotificationQueueManager::Instance().AddMessageToQueue(
      "You have successfully redeemed one life.");
  ++shell::PuzzleState().LifeClaim;
}

}  // namespace social
