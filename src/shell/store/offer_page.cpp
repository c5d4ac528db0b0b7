/*
 * Runs the common course of a store tab: take the offers from the hub's catalogue or request them
 * and wait, build the items, then deal with purchase errors and click reports. Derived pages hold
 * the offers and build the items through the virtual methods. Both the success and the error
 * signal end the waiting state.
 */
#include "shell/store/offer_page.h"

#include "base/log.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"
#include "shell/store/store_helper.h"

namespace shell {

void OfferPage::OnCreate() {
  // Also while hidden, and whichever page asked.
  ListenForLife(hub::Hub().OnStoreInfoSuccess, [this] {
    // The result is not needed: if the tab is missing, the old offers stay, and Rebuild still has
    // to end the waiting.
    TakeFromCatalogue();
    Rebuild();
  });
  ListenForLife(hub::Hub().OnStoreInfoError, &OfferPage::OnStoreInfoError);
}

void OfferPage::OnEnable() {
  // Offers already held are kept, without a rebuild or a new request.
  if (HasOffers()) return;
  if (TakeFromCatalogue()) return Rebuild();
  // Set before the request, so that even an immediate answer can clear it.
  ShowWaiting(true);
  hub::Hub().GetStoreInfo();
}

void OfferPage::OnDisable() {
  // The paywall mark ends with the visit; left set, it would label later clicks "Paywall Hit".
  if (auto* canvas = CommonCanvasManager::Find()) canvas->IsPaywallHit = false;
}

bool OfferPage::TakeFromCatalogue() {
  const auto* offers = hub::Hub().Store.StoreList.Find(tab_);
  if (offers) TakeOffers(*offers);
  // A tab that is present but empty counts as found, so OnEnable shows no offers instead of asking
  // again.
  return offers != nullptr;
}

void OfferPage::Rebuild() {
  // Must come after the offers are set, since both steps read them.
  BuildItems();
  ShowWaiting(false);
}

void OfferPage::ShowWaiting(bool waiting) {
  Waiting->SetActive(waiting);
  NoOffers->SetActive(!waiting && !HasOffers());
}

void OfferPage::FillItem(engine::Node& item, std::string text, int cost,
                         std::function<void()> buy) {
  item.Child("Text").Get<ui::Label>().SetText(std::move(text));
  auto& button = item.Child("Button").Get<ui::Button>();
  button.SetText(fmt::format("{} Gems", cost));
  // Old listeners are removed first, so that one tap buys once.
  button.RemoveAllListeners().OnClick(std::move(buy));
}

void OfferPage::OnStoreInfoError(const std::string& error) {
  ShowWaiting(false);
  ReportError(error);
}

void OfferPage::ShowListError(const std::string& error) {
  base::LogWarning("A list of offers did not arrive: {}", error);
  StoreHelper::FailureMessage("Connection Error",
                              "Not able to connect to server, please try again after some time.");
}

void OfferPage::OnPurchaseError(const std::string& error) const {
  // The server's wording decides the case, compared without regard to letter case.
  if (!base::EqualsIgnoreCase(error, "Insufficient gems")) return ReportError(error);
  StoreHelper::FailureMessage("",
                              "You do not have sufficient gems. Please buy gems and try again.");
  CommonCanvasManager::Instance().InsufficientGems(fmt::format("{} Store", base::NameOf(tab_)));
}

void OfferPage::ReportSkuClick(const std::string& sku) const {
  auto& analytics = AnalyticsHelper::Instance();
  const char* source =
      CommonCanvasManager::Instance().IsPaywallHit ? "Paywall Hit" : "Store Button";
  if (hub::Hub().CurrentUser()) {
    analytics.StoreEvent(events::kStoreSkuClicked, source, CurrentGems(), sku, base::NameOf(tab_));
  }
  // The first-click event goes out only while this mark is 0 and, unlike the one above, without
  // needing a user.
  if (PuzzleState().StoreSkuFirstClick != 0) return;
  analytics.TrackEvent(events::kStoreFirstClick,
                       TextParameters{{"Store Screen Source", source},
                                      {"Total gems (in A/c)", std::to_string(CurrentGems())},
                                      {"SKU", sku}});
  PuzzleState().SetStoreSkuFirstClick();
}

}  // namespace shell
