#pragma once

#include "shell/store/offer_page.h"

namespace shell {

// The store's lives page. Either kind of offer fills the lives; a new maximum comes from the
// server.
class LivesStore : public OfferPage {
 public:
  LivesStore() : OfferPage(records::StoreOptions::Lives) {}

  std::function<engine::Template(const records::LivesInfo&)> itemTemplate;
  engine::Handle<engine::Node> LivesPanel;

  const std::vector<records::LivesInfo>& livesList() const { return offers_; }
  // Takes the built-in offers, and builds no items.
  void LoadLives();

  // For the answers to MainApp::GetLivesList.
  void OnLivesListSuccess(const std::vector<records::LivesInfo>& offers);
  void OnLivesListError(const std::string& error) { ShowListError(error); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  bool HasOffers() const override { return !offers_.empty(); }
  void TakeOffers(const std::vector<records::StoreInfo>& catalogue) override;
  void BuildItems() override;

  void Buy(records::LivesInfo offer);
  void OnBought();
  void Answered();

  std::vector<records::LivesInfo> offers_;
  // Purchases sent whose answer has not come yet; each gets exactly one.
  int awaited_ = 0;
};

}  // namespace shell
