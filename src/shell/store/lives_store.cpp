#include "shell/store/lives_store.h"

#include <algorithm>

#include "base/log.h"
#include "hub/main_app.h"
#include "shell/services/audio_manager.h"
#include "shell/services/player_facts.h"
#include "shell/store/gems_controller.h"
#include "shell/store/store_helper.h"

namespace shell {
namespace {

using enum records::LifeType;
using records::LivesInfo;

LivesInfo Offer(records::LifeType kind, int count, int cost) {
  return {.Type = kind, .Cost = cost, .Count = count};
}

std::string Describe(const LivesInfo& offer) {
  return offer.Type == RefillLife ? "Refill full lives"
                                  : fmt::format("Increase max life by {}", offer.Count);
}

}  // namespace

void LivesStore::LoadLives() {
  offers_ = {Offer(RefillLife, 1, 50), Offer(RefillLife, 2, 100), Offer(RefillLife, 5, 500)};
}

void LivesStore::OnLivesListSuccess(const std::vector<LivesInfo>& offers) {
  for (const LivesInfo& offer : offers) base::LogInfo("{}: {} gems", Describe(offer), offer.Cost);
}

void LivesStore::OnCreate() {
  OfferPage::OnCreate();
  // The gems are gone by the time the answer comes, whether or not the page is still shown.
  ListenForLife(hub::Hub().OnBuyLivesSuccess, &LivesStore::OnBought);
  ListenForLife(hub::Hub().OnBuyLivesError, [this](const std::string&) { Answered(); });
}

void LivesStore::OnEnable() {
  // Should an answer never come, the page lets the player try again once it is opened anew.
  awaited_ = 0;
  Listen(hub::Hub().OnBuyLivesError, &LivesStore::OnPurchaseError);
  OfferPage::OnEnable();
}

void LivesStore::TakeOffers(const std::vector<records::StoreInfo>& catalogue) {
  offers_.clear();
  for (const auto& offer : catalogue)
    offers_.push_back(Offer(offer.LifeType, offer.Count, offer.Cost));
}

void LivesStore::BuildItems() {
  LivesPanel->DestroyChildren();
  for (const LivesInfo& offer : offers_) {
    FillItem(LivesPanel->Instantiate(itemTemplate(offer)), Describe(offer), offer.Cost,
             [this, offer] { Buy(offer); });
  }
}

void LivesStore::Buy(LivesInfo offer) {
  AudioManager::Instance().PlayStoreBuyTap();
  if (offer.Type == RefillLife && CurrentLives() >= MaxLives()) {
    StoreHelper::FailureMessage("Info", "You already have maximum lives.");
  } else if (offer.Type == RefillLife && awaited_ > 0) {
    // A purchase on its way fills the lives already: a second tap would pay for nothing.
    return;
  } else {
    // An amount of 0 is how the server knows a refill.
    if (offer.Type == RefillLife) offer.Count = 0;
    ++awaited_;
    hub::Hub().BuyLives(offer);
  }
  ReportSkuClick(fmt::format("{} lives in {} Gems", offer.Count, offer.Cost));
}

void LivesStore::Answered() { awaited_ = std::max(awaited_ - 1, 0); }

void LivesStore::OnBought() {
  Answered();
  CreditBoughtLives(MaxLives() - CurrentLives());
  StoreHelper::SuccessMessage("Purchase successful", "Lives purchase is successful");
}

}  // namespace shell
