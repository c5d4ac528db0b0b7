// What the hints page and the lives page share: each shows one tab of the hub's catalogue, asks the
// server for it when it is missing, and sells its offers for gems. The server alone decides whether
// the player can afford one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "records/store.h"

namespace shell {

class OfferPage : public engine::Component {
 public:
  // Shown in place of the offers while they are on their way, and when there are none.
  engine::Handle<engine::Node> Waiting, NoOffers;

 protected:
  explicit OfferPage(records::StoreOptions tab) : tab_(tab) {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // An item has a label named "Text" and a button named "Button".
  static void FillItem(engine::Node& item, std::string text, int cost, std::function<void()> buy);
  static void ShowListError(const std::string& error);
  void Rebuild();
  void ReportSkuClick(const std::string& sku) const;
  void OnPurchaseError(const std::string& error) const;

 private:
  virtual bool HasOffers() const = 0;
  virtual void TakeOffers(const std::vector<records::StoreInfo>& catalogue) = 0;
  // In place of those that are there.
  virtual void BuildItems() = 0;

  bool TakeFromCatalogue();
  void OnStoreInfoError(const std::string& error);
  void ShowWaiting(bool waiting);

  records::StoreOptions tab_;
};

}  // namespace shell
