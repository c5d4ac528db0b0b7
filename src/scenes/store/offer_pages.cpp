// The two pages that sell the server's offers: lives and hints.
#include <fmt/core.h>

#include <algorithm>

#include "records/current_user.h"
#include "scenes/store/parts.h"
#include "scenes/store/store_pages.h"
#include "shell/services/player_facts.h"
#include "shell/store/hints_store.h"
#include "shell/store/lives_store.h"
#include "state/ports.h"

namespace scenes {
namespace {

using art::Picture;
using art::Tone;
using engine::Node;
using records::HintTypes;

// One picture for a single thing, two for a few and three for many.
ui::Rect& Bunch(Node& parent, Picture picture, int count, float size) {
  // From 2 to 4 things give one copy behind, and 5 or more give two. A count of 1, or anything
  // lower, gives the single picture. With size 136 the box is 204 by 136 and each copy is about 98
  // large, set about 52 to its side.
  constexpr int kMany = 5;
  constexpr float kLean = 18;
  ui::Rect& bunch = art::Stack(parent).Named("Image").Size(1.5f * size, size);
  const auto add_behind = [&](float side) {
    Node& copy =
        art::Image(bunch, picture, 0.72f * size).Offset(0.38f * side * size, -0.06f * size);
    // The sign of side turns both the shift and the lean, so one helper makes a mirrored pair.
    copy.SetLocalRotation(engine::Euler(0, 0, -side * kLean));
  };
  if (count > 1) add_behind(-1);
  if (count >= kMany) add_behind(1);
  // Added last, to lie over the copies. With a single copy on one side the front picture moves the
  // other way to balance it, by about 16 at size 136; alone or between two copies it stays
  // centred.
  art::Image(bunch, picture, size).Offset(count > 1 && count < kMany ? 0.12f * size : 0, 0);
  return bunch;
}

// The grid of offers, and what stands in for it. Gives the grid.
Node& OfferGrid(Node& page, shell::OfferPage& offers, int columns) {
  // The spinner and the notice share the well with the grid and start hidden; their nodes go to
  // the offers component. The node given back is the scrolled content, so items added to it move
  // with the scrolling.
  auto& well = art::Well(page).Padding({0, art::kTightGap}).Grow();
  offers.Waiting = art::Spinner(well).Anchor(ui::kCenter).Hidden().node();
  offers.NoOffers = art::EmptyNotice(well, "Nothing is on offer right now.").Hidden().node();
  return art::ScrollGrid(well, columns).Content();
}

// The row under the offers that tells what the player has.
ui::Rect& Holdings(Node& page) {
  ui::Rect& row = art::Row(page, art::kWideGap).Named("Holdings");
  art::Caption(row, "You have").Wrapped(false);
  return row;
}

// A refill is drawn as a full hand whatever its Count says, so it gets three hearts and the word
// REFILL. Any other offer is drawn by its Count: 1 gives one heart and "+1 max", 3 gives two
// hearts and "+3 max".
void BuildLivesItem(const records::LivesInfo& offer, Node& item) {
  constexpr int kFullHand = 5;
  const bool refill = offer.Type == records::LifeType::RefillLife;
  auto& card = art::Card(item).Fill().MinHeight(384).AlignItems(ui::Align::kCenter);
  art::Highlight(card, refill);
  auto& hearts = Bunch(card, Picture::kHeart, refill ? kFullHand : offer.Count, 136);
  // What the offer does, and not how many lives the player has.
  art::Pill(hearts, refill ? "REFILL" : fmt::format("+{} max", offer.Count),
            refill ? Tone::kPink : Tone::kBrand)
      .Anchor(ui::kBottom)
      .Offset(0, -10);
  art::Body(card).Named("Text").Grow().MaxWidth(190);
  art::PriceButton(card, "Button").FillWidth();
}

// Laid out as a row, with the picture and kind on the left and the text and price on the right.
// Offers of ALLSTEPS are the ones set apart, by the highlight and by a pink pill.
void BuildHintsItem(const records::HintInfo& offer, Node& item) {
  const bool solves = offer.Type == HintTypes::ALLSTEPS;
  auto& card = art::Card(item).Fill().MinHeight(184).Padding({art::kGap, 12}).Gap(art::kTightGap);
  card.Flowing(ui::Flow::kRow).AlignItems(ui::Align::kCenter);
  art::Highlight(card, solves);

  auto& left = art::Column(card, 4).AlignItems(ui::Align::kCenter).Width(140);
  Bunch(left, Picture::kHint, offer.Count, 92);
  const std::string kind(shell::HintsStore::GetNameFromHintType(offer.Type));
  // A type without a name gets no pill, since an empty one would still show as a coloured blob.
  if (!kind.empty()) art::Pill(left, kind, solves ? Tone::kPink : Tone::kSecondary).FontSize(19);

  auto& right = art::Column(card, art::kTightGap).Grow();
  art::Heading(right).Named("Text").FontSize(art::kBodySize);
  art::PriceButton(right, "Button", {}, art::ButtonSize::kSmall).FillWidth();
}

// The kind is captured by value because the callback runs long after this call has returned. The
// user is looked up anew at each reading, so signing in or out changes the figure, and with nobody
// signed in it is 0.
void AddHintsHeld(Node& row, HintTypes kind) {
  Follow(art::Amount(row, Picture::kHint, {}, art::kCaptionSize), [kind] {
    const auto user = state::SignedInUser();
    return fmt::format("{} × {}", user ? user->HintCount(kind) : 0,
                       shell::HintsStore::GetNameFromHintType(kind));
  });
}

}  // namespace

void BuildLivesPage(Node& page) {
  auto& store = page.Add<shell::LivesStore>();
  // The grid is made before the holdings row, which puts the row beneath it on the page.
  store.LivesPanel = OfferGrid(page, store, 4);
  // The offer comes as a reference, and bind_front keeps a copy of it, so the template stays valid
  // after the caller's offer is gone.
  store.itemTemplate = [](const records::LivesInfo& offer) {
    return engine::Template{"LivesOffer", std::bind_front(BuildLivesItem, offer)};
  };
  Follow(art::Amount(Holdings(page), Picture::kHeart, {}, art::kCaptionSize),
         [] { return fmt::format("{} of {} lives", shell::CurrentLives(), shell::MaxLives()); });
}

void BuildHintsPage(Node& page) {
  auto& store = page.Add<shell::HintsStore>();
  store.HintsPanel = OfferGrid(page, store, 3);
  store.itemTemplate = [](const records::HintInfo& offer) {
    return engine::Template{"HintOffer", std::bind_front(BuildHintsItem, offer)};
  };
  // Both amounts go into this one row, so Holdings is called once and its result kept; a second
  // call would repeat "You have".
  ui::Rect& holdings = Holdings(page);
  AddHintsHeld(holdings, HintTypes::FIRSTSTEP);
  AddHintsHeld(holdings, HintTypes::ALLSTEPS);
}

}  // namespace scenes
