#include "challenges/received/received_challenge_count_manager.h"

#include <algorithm>

#include "base/log.h"
#include "challenges/common.h"
#include "hub/main_app.h"
#include "shell/widgets/count_badge.h"

namespace challenges {

// When the friend list was too large to read, a sender whom the friend store lacks may be a friend
// all the same, and counts.
int ReceivedChallengeCountManager::GetCount() {
  const auto& hub = hub::Hub();
  if (hub.FriendListCutShort()) return static_cast<int>(hub.ReceivedChallengeList.size());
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
  Listen(hub.OnFriendListRetrieved, check);
  Listen(hub.OnReceivedChallengesCountChange, check);
  CheckReceivedChallengeCount();
}

void ReceivedChallengeCountManager::CheckReceivedChallengeCount() {
  shell::ShowCount(*NotificationCount, hub::Hub().IsFacebookLoggedIn() ? GetCount() : 0);
}

void ChallengeInfoNotifier::OnEnable() {
  Listen(hub::Hub().OnChallengeCompletedNotifySuccess, [] { base::LogInfo("Challenge over"); });
}

}  // namespace challenges
