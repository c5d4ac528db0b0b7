// What a challenge costs, told before the friends are chosen.
#include "scenes/store/parts.h"
#include "scenes/store/store_screens.h"
#include "shell/store/bidding_manager.h"

namespace scenes {

// Lays out the dialog and hands the manager the parts that change: the stake's amount, the row of
// bids and the template for one bid. Both buttons call straight into the manager.
void BuildStakePanel(engine::Node& panel) {
  using shell::BiddingManager;
  auto& bidding = panel.Add<BiddingManager>();
  auto& card = art::Dialog(panel, "Challenge", art::kDialogWidth, art::Tone::kPink);
  card.CloseButton().OnClick(bidding, &BiddingManager::OnClose);
  Showpiece(card, art::Picture::kChallenge, 124);
  art::Body(card, "Dare your friends to solve this level!");

  auto& stake = art::Well(card).Flowing(ui::Flow::kRow).AlignItems(ui::Align::kCenter);
  art::Body(stake, "Stake for each friend").Wrapped(false);
  // Made without a number, which is left to the manager to fill in.
  bidding.BiddingAmoutText =
      art::Amount(stake, art::Picture::kGem, {}, art::kTitleSize).Named("Stake");

  // Starts empty and hidden, so no gap shows before there are bids to choose from.
  bidding.BiddingPanel = art::Row(card).Named("Bids").Hidden().node();
  bidding.bidTemplate = {"Bid", [](engine::Node& item) { art::Choice(ui::Rect::Of(item), "Bid"); }};

  art::PrimaryButton(art::Row(card), "Select friends", art::Icon::kFriends)
      .OnClick(bidding, &BiddingManager::OnSelectFriends);
}

}  // namespace scenes
