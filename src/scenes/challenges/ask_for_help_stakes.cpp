// The choice of stakes for passing a level on to friends from the ask-for-help panel.
#include "art/ui/widgets.h"
#include "challenges/send/ask_for_help_manager.h"
#include "scenes/challenges/challenge_screens.h"
#include "scenes/store/parts.h"

namespace scenes {
namespace {

constexpr float kClearOfTheTitleBelow = 72;

}  // namespace

void BuildAskForHelpStakes(engine::Node& buttons, engine::Node& panel) {
  using challenges::AskForHelpManager;
  // Hidden until the button is pressed. It is added to the panel after the rest, so that it lies
  // over it.
  engine::Node& layer = art::Layer(panel, "AskForHelpStakes").Hidden();
  auto& stakes = layer.Add<AskForHelpManager>();
  // The handler runs long after this function has returned, so it holds a handle of its own to the
  // layer.
  art::TextButton(buttons, "Challenge", art::Tone::kPink, art::Icon::kBolt)
      .OnClick([layer = engine::Handle(layer)] { layer->SetActive(true); });

  auto& card = art::Dialog(layer, "Challenge", 780, art::Tone::kPink);
  // Low enough that its title clears that of the panel under it.
  card.Margin({0, kClearOfTheTitleBelow, 0, 0});
  card.CloseButton().OnClick(stakes, &AskForHelpManager::OnClose);
  Showpiece(card, art::Picture::kChallenge, 124);
  art::Body(card, "Can your friends do better? Pick your stake.");

  auto& bids = art::Row(card).Named("BiddingPanel");
  // Joins the choices so that picking one stake releases the others.
  auto& group = bids.node().Add<ui::ToggleGroup>();
  for (const int gems : AskForHelpManager::biddingGems) {
    auto& bid = art::Choice(bids, std::to_string(gems) + " Gems", art::Picture::kGem);
    // The count is taken after the choice was added to the row, so the names start at Bid_1.
    bid.Named("Bid_" + std::to_string(bids.node().ChildCount())).JoinGroup(group);
    // Set before the handler is connected, so building the row does not itself report a choice to
    // the manager.
    bid.SetOn(gems == stakes.SelectedBidGems);
    bid.OnChange(stakes, &AskForHelpManager::SelectedBids, gems);
  }
  art::PrimaryButton(art::Row(card), "Select friends", art::Icon::kFriends)
      .OnClick(stakes, &AskForHelpManager::OnSelectFriends);
}

}  // namespace scenes
