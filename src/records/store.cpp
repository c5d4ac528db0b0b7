/*
 * Fills and empties the catalogue's tabs; adding appends, so clear a tab before reloading it.
 */
#include "records/store.h"

#include <utility>

namespace records {

void InAppStore::AddStoreInfo(StoreInfo offer, StoreOptions tab) {
  StoreList[tab].push_back(std::move(offer));
}

void InAppStore::AddStoreInfo(const std::vector<StoreInfo>& offers, StoreOptions tab) {
  std::vector<StoreInfo>& listed = StoreList[tab];
  // The offers must not be this tab's own list, since insert cannot take a range from the vector
  // it grows.
  listed.insert(listed.end(), offers.begin(), offers.end());
}

void InAppStore::ClearExceptInAppProducts() {
  using enum StoreOptions;
  // Gems and Free keep their offers.
  for (const StoreOptions tab : {Characters, Combo, Hints, Lives}) Clear(tab);
}

}  // namespace records
