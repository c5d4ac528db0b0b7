// A table's dealer, its last event, and the store where dealers are bought.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/card_table/notifying.h"

namespace records {

// The dealer of a table and the last thing that happened to it.
struct GameDealerInfo {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_message;
  std::optional<std::string> m_playerid;  // The player concerned.
  std::optional<std::string> m_playerName;
  std::optional<std::string> m_dealerName;
  std::optional<std::string> m_imageUrl;
  std::optional<std::string> m_buyVal;  // Its price.
  std::optional<std::string> m_tips;    // Decimal.
  int64_t m_dealingSince = 0;
  std::optional<std::string> m_tipValue;  // This event's tip.
  std::optional<std::string> m_error;     // Of a failed tip.
  std::optional<std::string> m_dealerCost;
  int m_minTip = 0;

  GameDealerInfo copy() const { return *this; }
  // Adds to the tips so far, none counting as 0.
  void AddTip(int64_t tip);
};

// One dealer in the store.
class DealerStruct : public Notifying<DealerStruct> {
 public:
  const std::string& DealerName() const { return m_dealerName; }
  const std::string& BuyValue() const { return m_buyVal; }
  int Index() const { return m_index; }
  int64_t TotalTips() const { return m_totalTips; }
  void SetDealerName(std::string name) { Store(m_dealerName, std::move(name), "DealerName"); }
  void SetBuyValue(std::string value) { Store(m_buyVal, std::move(value), "BuyValue"); }
  void SetIndex(int index) { Store(m_index, index, "Index"); }
  void SetTotalTips(int64_t tips) { Store(m_totalTips, tips, "TotalTips"); }

 private:
  std::string m_dealerName;
  std::string m_buyVal;
  int m_index = 0;
  int64_t m_totalTips = 0;
};

struct GameDealerStoreStruct {
  static constexpr int kImageSide = 50;

  int m_dealerImageWidth = kImageSide;
  int m_dealerImageHeight = kImageSide;
  std::optional<std::string> m_hash;  // The store version it was asked with.
  std::vector<DealerStruct> dealersList;
  int m_iconsPerRow = 0;
  std::optional<std::string> m_imageUrl;
  std::optional<std::string> m_imageName;
};

}  // namespace records
