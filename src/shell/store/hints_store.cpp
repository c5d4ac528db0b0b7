/*
 * Sells bundles of hints for gems and reports each successful purchase along with the player's
 * place in the game. Offers come from the catalogue, a separate list answer or the built-in set,
 * and BuildItems turns them into buttons. A tap sends the purchase and notes the hints held; the
 * success signal shows a message and, if there is a user, reports the growth since that tap.
 */
#include "shell/store/hints_store.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/scene/find.h"
#include "hub/main_app.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "shell/store/store_helper.h"

namespace shell {
namespace {

using enum records::HintTypes;
using records::HintInfo;

HintInfo Offer(records::HintTypes kind, int count, int cost) {
  return {.Type = kind, .Cost = cost, .Count = count};
}

int HintsHeld() {
  const auto& user = hub::Hub().CurrentUser();
  int total = 0;
  if (!user || !user->Hints()) return total;
  // Saturates, so that huge counts stop at the limit of int instead of overflowing.
  for (const auto& [kind, count] : *user->Hints()) total = base::SaturatingAdd(total, count);
  return total;
}

// Where the player is, counting from 1.
struct Place {
  // Cannot be mistaken for a real position, since those count from 1.
  static constexpr int kNowhere = -1;

  int attempts = 0;
  int world = kNowhere;
  int editors_choice = kNowhere;
  int level = kNowhere;
};

// Outside a puzzle every position stays kNowhere. A regular puzzle with currentWorld 1 and
// currentLevel 4 gives world 2 and level 5; a temporary one leaves `level` unset and fills
// `editors_choice` only for that puzzle type.
Place CurrentPlace() {
  using puzzle::Question;
  const auto* screen = engine::OnMainCamera<puzzle::ButtonGamePlay>();
  if (!IsPlayInFront() || !screen) return {};

  const state::LoadSavePuzzle& state = PuzzleState();
  Place place{.attempts = screen->NumberOfAttempts};
  const int level = Question::currentLevel + 1;
  if (state.isTempPuzzle) {
    place.world = base::SaturatingAdd(state.tempPuzzleWorld, 1);
    if (state.currentPuzzleType == records::PuzzleType::EDITORSCHOICE) place.editors_choice = level;
  } else {
    place.world = Question::currentWorld + 1;
    place.level = level;
  }
  return place;
}

}  // namespace

std::string_view HintsStore::GetNameFromHintType(records::HintTypes kind) {
  switch (kind) {
    case ALLSTEPS:
      return "solve for me";
    case FIRSTSTEP:
      return "one step";
    case SECONDSTEP:
      return "two steps";
    case THIRDSTEP:
      return "three steps";
  }
  return {};
}

void HintsStore::LoadHints() {
  hints_ = {Offer(FIRSTSTEP, 100, 50), Offer(FIRSTSTEP, 500, 150), Offer(FIRSTSTEP, 1000, 300),
            Offer(ALLSTEPS, 100, 500)};
}

// An empty list also replaces the old offers, and Rebuild then shows the no-offers node.
void HintsStore::OnHintsListSuccess(std::vector<HintInfo> offers) {
  SetHintList(std::move(offers));
  Rebuild();
}

void HintsStore::OnEnable() {
  Listen(hub::Hub().OnBuyHintSuccess, &HintsStore::OnBought);
  Listen(hub::Hub().OnBuyHintError, &HintsStore::OnPurchaseError);
  OfferPage::OnEnable();
}

void HintsStore::TakeOffers(const std::vector<records::StoreInfo>& catalogue) {
  hints_.clear();
  for (const auto& offer : catalogue)
    hints_.push_back(Offer(offer.HintType, offer.Count, offer.Cost));
}

void HintsStore::BuildItems() {
  HintsPanel->DestroyChildren();
  for (const HintInfo& offer : hints_) {
    engine::Node& item = HintsPanel->Instantiate(itemTemplate(offer));
    // The index runs on across rebuilds: after Hint_0 to Hint_3, the next build starts at Hint_4.
    item.name = fmt::format("Hint_{}", current_index_++);
    // Each button keeps its own copy of the offer, because hints_ may be replaced later.
    FillItem(item, fmt::format("{} hints in ", offer.Count), offer.Cost,
             [this, offer] { Buy(offer); });
  }
}

void HintsStore::Buy(const HintInfo& offer) {
  AudioManager::Instance().PlayStoreBuyTap();
  hub::Hub().BuyHint(offer);
  // The baseline for HintBuyAnalytics: 40 held here and 140 when the success is handled are
  // reported as 100 added.
  previous_hint_count_ = HintsHeld();
  ReportSkuClick(fmt::format("{} hints in {} Gems", offer.Count, offer.Cost));
}

void HintsStore::OnBought() {
  StoreHelper::SuccessMessage("Purchase successful", "Hints purchase is successful");
  if (hub::Hub().CurrentUser()) HintBuyAnalytics();
}

void HintsStore::HintBuyAnalytics() const {
  const int held = HintsHeld();
  const Place place = CurrentPlace();
  // The difference is taken in 64 bits and clamped to int, so it cannot overflow. Positions that
  // do not apply are sent as -1.
  AnalyticsHelper::Instance().TrackEvent(
      events::kHintsAdded,
      NumberParameters{
          {"Total hints", held},
          {"Total Attempts", place.attempts},
          {"World", place.world},
          {"Editors choice", place.editors_choice},
          {"Level Number", place.level},
          {"Added hints", base::Saturate<int>(std::int64_t{held} - previous_hint_count_)}});
}

}  // namespace shell
