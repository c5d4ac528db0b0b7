#include "challenges/received/received_challenge_count_manager.h"

#include <algorithm>

#include "base/log.h"
#include "challenges/common.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"

namespace challenges {

int ReceivedChallengeCountManager::GetCount() {
  const auto& hub = hub::Hub();
  return static_cast<int>(std::ranges::count_if(hub.ReceivedChallengeList, [&](const auto& entry) {
    return hub.FriendStore.GetFriend(FirstOpponent(*entry).FbId) != nullptr;
  }));
}

void ReceivedChallengeCountManager::OnEnable() {
  auto& hub = hub::Hub();
  const auto check = &ReceivedChallengeCountManager::CheckReceivedChallengeCount;
  Listen(hub.OnGetReceiveChallengesSuccess, check);
  Listen(hub.OnNewChallengeReceived, check);
  Listen(hub.OnChallengeCompletedNotifySuccess, check);
  Listen(hub.OnLeaderBoardSuccess, check);
  Listen(hub.OnReceivedChallengesCountChange, check);
  CheckReceivedChallengeCount();
}

void ReceivedChallengeCountManager::CheckReceivedChallengeCount() {
  constexpr int kTooMany = 99;
  const int count = hub::Hub().IsFacebookLoggedIn() ? GetCount() : 0;
  NotificationCount->SetVisible(count > 0);
  NotificationCount->SetText(count < kTooMany ? std::to_string(count) : "99+");
}

void ChallengeInfoNotifier::OnEnable() {
  Listen(hub::Hub().OnChallengeCompletedNotifySuccess, [] { base::LogInfo("Challenge over"); });
}

}  // namespace challenges
