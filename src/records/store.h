// The store's tabs, its catalogue and what can be bought or won.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "records/hints.h"
#include "records/image_bytes.h"
#include "records/lives.h"

namespace records {

enum class StoreOptions { Gems, Characters, Hints, Lives, Combo, Free };

constexpr auto NamesOf(StoreOptions) {
  using enum StoreOptions;
  return std::to_array<base::Named<StoreOptions>>({{Gems, "Gems"},
                                                   {Characters, "Characters"},
                                                   {Hints, "Hints"},
                                                   {Lives, "Lives"},
                                                   {Combo, "Combo"},
                                                   {Free, "Free"}});
}

// One offer of the catalogue. Which fields count depends on its tab.
struct StoreInfo {
  records::LifeType LifeType{};
  HintTypes HintType{};
  int Cost = 0;  // Gems.
  int Count = 0;
  ImageBytes SkuImage;
  ImageBytes CharacterImage;
  int World = 0;
  std::string Name;
  bool IsLocked = false;
  bool IsDefault = false;
};

// Each tab's offers, in the server's order.
using StoreCatalogue = base::OrderedMap<StoreOptions, std::vector<StoreInfo>>;

struct InAppStore {
  StoreCatalogue StoreList;

  void AddStoreInfo(StoreInfo offer, StoreOptions tab);
  void AddStoreInfo(const std::vector<StoreInfo>& offers, StoreOptions tab);
  void Clear(StoreOptions tab) { StoreList.Remove(tab); }
  // Drops the tabs that the server fills.
  void ClearExceptInAppProducts();
  void ClearAll() { StoreList.clear(); }
};

struct CharacterInformation {
  ImageBytes CharacterImage;
  int World = 0;
  int Cost = 0;  // Gems.
  std::string Name;
  bool IsLocked = false;   // Not bought yet.
  bool IsDefault = false;  // Owned from the start.
  bool IsWorldLocked = false;
};

// The combo tab sells nothing yet.
struct ComboInfo {};

// What the server grants for winning a level.
struct RewardsInfo {
  int Lives = 0;
  int Gems = 0;
  int Hints = 0;
  int World = 0;
  int Level = 0;
};

}  // namespace records
