/*
 * Lets the player choose the gems staked on a challenge, then leads on to picking friends. The
 * starting cost and a chosen toggle both go through SetStake, which keeps the field, the puzzle
 * state and the label in step.
 */
#include "shell/store/bidding_manager.h"

#include <fmt/core.h>

#include <array>

#include "engine/ui/button.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"

namespace shell {

void BiddingManager::OnStart() { SetStake(state::AppData::CHALLENGE_COST); }

void BiddingManager::PopulateBids() {
  constexpr std::array kBids = {5, 10, 15};
  // Clears the earlier toggles, so a second call does not double the bids.
  BiddingPanel->DestroyChildren();
  BiddingPanel->SetActive(true);
  int number = 1;
  for (const int bid : kBids) {
    auto& toggle = *BiddingPanel->Instantiate(bidTemplate).FindBelow<ui::Toggle>();
    toggle.Named(fmt::format("Bid_{}", number++)).SetText(fmt::format("{} Gems", bid));
    toggle.JoinGroup(BiddingPanel->GetOrAdd<ui::ToggleGroup>());
    toggle.SetOnSilently(bid == kBids.front());
    toggle.OnChange(*this, &BiddingManager::SelectedBids, bid);
  }
}

void BiddingManager::SelectedBids(int bid, bool on) {
  // A toggle going off is ignored; the one going on brings the new stake.
  if (on) SetStake(bid);
}

void BiddingManager::SetStake(int gems) {
  SelectedBidGems = gems;
  PuzzleState().SetSelectedBid(gems);
  BiddingAmoutText->SetText(std::to_string(gems));
}

void BiddingManager::OnSelectFriends() {
  AudioManager::Instance().PlayButtonTapOpen();
  // Checked before closing, so that on an error the panel stays open with its stake.
  if (ConnectivityHelper::Instance().IfError()) return;
  OnClose();
  CommonCanvasManager::Instance().OnChallengeButton();
}

void BiddingManager::OnClose() {
  node().SetActive(false);
  CommonCanvasManager::Instance().commonPanelStack.Remove(node());
}

}  // namespace shell
