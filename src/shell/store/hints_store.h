#pragma once

#include <string_view>

#include "shell/store/offer_page.h"

namespace shell {

// The store's hints page. The gems and the hints change hands on the server, which pushes both.
class HintsStore : public OfferPage {
 public:
  HintsStore() : OfferPage(records::StoreOptions::Hints) {}

  std::function<engine::Template(const records::HintInfo&)> itemTemplate;
  engine::Handle<engine::Node> HintsPanel;

  static std::string_view GetNameFromHintType(records::HintTypes kind);

  const std::vector<records::HintInfo>& hints() const { return hints_; }
  // These two build no items. The second takes the built-in offers.
  void SetHintList(std::vector<records::HintInfo> offers) { hints_ = std::move(offers); }
  void LoadHints();

  // For the answers to MainApp::GetHintsList.
  void OnHintsListSuccess(std::vector<records::HintInfo> offers);
  void OnHintsListError(const std::string& error) { ShowListError(error); }

 private:
  void OnEnable() override;
  bool HasOffers() const override { return !hints_.empty(); }
  void TakeOffers(const std::vector<records::StoreInfo>& catalogue) override;
  void BuildItems() override;

  void Buy(const records::HintInfo& offer);
  void OnBought();
  void HintBuyAnalytics() const;

  std::vector<records::HintInfo> hints_;
  int current_index_ = 0;
  int previous_hint_count_ = 0;
};

}  // namespace shell
