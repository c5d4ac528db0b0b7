#include "social/invites/invite_list_manager.h"

#include "base/numbers.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/player_facts.h"

namespace social {
namespace {

using shell::AnalyticsHelper;
using shell::AssetUnloadHelper;
using shell::CommonCanvasManager;

constexpr char kTotalFriends[] = "Total FB Friends";

int TotalFriends() { return shell::InvitableFriendCount() + shell::GameFriendCount(); }

}  // namespace

void InviteListManager::OnEnable() {
  // No row is kept from the showing before, so a logout leaves nothing to clear.
  shell::ResetManager::Instance().ResetLeaderboardInvites = false;
  const auto& friends = hub::Hub().invitableFriends;
  RefillRows(*lSR, friends.size());
  OnEmptyText->SetActive(friends.empty());
  AnalyticsHelper::Instance().TrackEvent(shell::events::kInviteTabClick, kTotalFriends,
                                         TotalFriends());
  CommonCanvasManager::Instance().TotalInvitedFriends = 0;
}

void InviteListManager::OnDisable() {
  // When the game ends, any of these may be gone first.
  if (auto* memory = AssetUnloadHelper::Find()) memory->UnloadUnusedAsset(0);
  auto* analytics = AnalyticsHelper::Find();
  const auto* canvas = CommonCanvasManager::Find();
  if (!analytics || !canvas) return;
  analytics->TrackEvent(
      shell::events::kInvitedFriends,
      shell::NumberParameters{{"Total Friends invited", canvas->TotalInvitedFriends},
                              {kTotalFriends, TotalFriends()}});
}

void InviteCallback::ScrollCellIndex(int index) {
  AssetUnloadHelper::Instance().UnloadUnusedAsset(index);
  const auto& friends = hub::Hub().invitableFriends;
  ShowFriend(base::HasIndex(friends, index) ? friends[index] : nullptr);
  Index->SetText(std::to_string(index + 1));
  node().name = "InviteInfo_" + std::to_string(index);
}

void InviteCallback::AddInviteListener() {
  if (person()) CommonCanvasManager::Instance().FacebookInviteFriend(person()->FriendId());
}

}  // namespace social
