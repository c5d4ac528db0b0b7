/*
 * Fetches the ranking when the screen is enabled and drives the rows registered with it. The hub's
 * answer goes through a routine that adds the player, sorts by Money and hands the list to the
 * LeaderboardManager on the main camera, which shows it. Taps, presence changes and the entry
 * animation work on the registered rows instead, and OnDisable forgets those.
 */
#include "social/leaderboard/leader_board_screen.h"

#include "engine/scene/find.h"
#include "engine/ui/rect.h"
#include "hub/main_app.h"
#include "records/leaderboard.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "social/leaderboard/leaderboard_manager.h"
#include "social/leaderboard/ranking.h"

namespace social {
namespace {

constexpr auto kEntryDelay = 0.3s;
constexpr auto kEntryPause = 0.1s;
constexpr auto kClosingPause = 0.07s;
constexpr auto kTouchDelay = 0.7s;

}  // namespace

void LeaderBoardScreen::OnEnable() {
  // The success listener is registered before the request below, since a stored list can come back
  // at once.
  LeaderBoardItemOwner::OnEnable();
  Listen(hub::Hub().OnLeaderBoardError, [] {
    if (auto* list = engine::OnMainCamera<LeaderboardManager>()) list->ShowFailure();
  });
  if (auto* list = engine::OnMainCamera<LeaderboardManager>()) list->ClearAll();
  if (!shell::ConnectivityHelper::Instance().IfError()) hub::Hub().getLeaderBoard();
}

void LeaderBoardScreen::OnDisable() {
  LeaderBoardItemOwner::OnDisable();
  if (auto* memory = shell::AssetUnloadHelper::Find()) memory->UnloadUnusedAsset(0);
}

void LeaderBoardScreen::OnLeaderBoardSuccess(const records::FriendList& friends) {
  StartRoutine(addElemetsToLeaderBoard(friends));
}

// The list is taken by value because the routine outlives the call that passed it: it is still
// needed after the wait for the next frame.
engine::Routine LeaderBoardScreen::addElemetsToLeaderBoard(records::FriendList friends) {
  friends = RankedBy(&records::Friend::Money, WithPlayer(std::move(friends)));
  // A stored list comes while the screen is still being switched on.
  co_await engine::NextFrame();
  if (auto* list = engine::OnMainCamera<LeaderboardManager>()) {
    list->SetFriendList(std::move(friends));
  }
}

void LeaderBoardScreen::onListItemClick(engine::Node& go) {
  auto& row = go.Get<LeaderBoardItem>();
  // Worked out before the reset below clears isExpanded. Tapping A, then A again, gives true and
  // hides its table; tapping B instead gives false, so A collapses and B expands.
  const bool collapses = lastClicked.get() == &row && row.isExpanded;
  if (lastClicked) {
    lastClicked->setActiveUserPlayingStatusBg(false);
    lastClicked->isExpanded = false;
  }
  if (collapses) return row.HideTable();
  row.setActiveUserPlayingStatusBg(true);
  row.isExpanded = true;
  lastClicked = row;
}

void LeaderBoardScreen::OnPropertyChanged(const records::LeaderboardItemInfo& entry,
                                          std::string_view property) {
  LeaderBoardItem* row = ItemOf(entry.JidStr);
  const auto person = hub::Hub().FriendStore.GetFriendByJabberId(entry.JidStr);
  if (row && person && property == "JidStr") row->setActiveChatBtn(person->IsOnline());
}

engine::Routine LeaderBoardScreen::StartComingItemAnim() {
  co_await engine::Wait(kEntryDelay);
  // Runs alongside the entry, not after it: rows appear from 0.3 s in steps of 0.1 s, and touches
  // are enabled at about 1 s, around the eighth row.
  StartRoutine(enableBoxColliderOnEachItem());
  co_await ShowItemsInTurn(kEntryPause);
}

engine::Routine LeaderBoardScreen::StartClosingItemAnim() { return ShowItemsInTurn(kClosingPause); }

engine::Routine LeaderBoardScreen::ShowItemsInTurn(engine::Seconds pause) {
  const Items rows = getItemsList();  // More may be registered meanwhile.
  for (const auto& [jid, row] : rows) {
    if (row) row->node().SetActive(true);
    co_await engine::Wait(pause);
  }
}

engine::Routine LeaderBoardScreen::enableBoxColliderOnEachItem() {
  co_await engine::Wait(kTouchDelay);
  for (const auto& [jid, row] : getItemsList()) {
    if (row) row->thisCollider->takes_touches = true;
  }
}

void LeaderBoard::onLeaderBoardOpen() {
  isFriendPanelOpen = true;
  node().SetActive(true);
}

void LeaderBoard::onFriendBtnClick(ui::Element& frndBtn, ui::Element& learboardBtn) {
  // A tap that finds the panel already open changes neither button.
  if (std::exchange(isFriendPanelOpen, true)) return;
  frndBtn.SetEnabled(false);
  learboardBtn.SetEnabled(false);
}

}  // namespace social
