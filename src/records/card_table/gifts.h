// Gifts that players buy for each other at a table, and the store that sells them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/card_table/notifying.h"

namespace records {

class VirtualGift : public Notifying<VirtualGift> {
 public:
  VirtualGift(std::optional<std::string> name, std::optional<std::string> cost, int image_index)
      : name_(std::move(name)), cost_(std::move(cost)), imageIndex_(image_index) {}

  const std::optional<std::string>& GiftName() const { return name_; }
  const std::optional<std::string>& GiftCost() const { return cost_; }
  int GiftIndex() const { return imageIndex_; }  // -1 when the store names no picture.
  void SetGiftName(std::optional<std::string> name) { Store(name_, std::move(name), "GiftName"); }
  void SetGiftCost(std::optional<std::string> cost) { Store(cost_, std::move(cost), "GiftCost"); }
  void SetGiftIndex(int index) { Store(imageIndex_, index, "GiftIndex"); }

 private:
  std::optional<std::string> name_;
  std::optional<std::string> cost_;
  int imageIndex_;
};

class VirtualGiftCategory : public Notifying<VirtualGiftCategory> {
 public:
  explicit VirtualGiftCategory(std::optional<std::string> name);

  const std::optional<std::string>& CategoryName() const { return categoryName_; }
  int CategoryIndex() const { return imageIndex_; }
  bool IsSelected() const { return isSelected_; }
  void SetCategoryName(std::optional<std::string> name) {
    Store(categoryName_, std::move(name), "CategoryName");
  }
  void SetCategoryIndex(int index) { Store(imageIndex_, index, "CategoryIndex"); }
  void SetIsSelected(bool selected) { Store(isSelected_, selected, "IsSelected"); }

  // Once each; the first gift with a picture gives the category its own.
  void addVirtualItem(std::shared_ptr<VirtualGift> gift);
  // A copy: changing it leaves the category as it is.
  std::vector<std::shared_ptr<VirtualGift>> getVirtualItems() const { return virtualItems_; }

 private:
  std::optional<std::string> categoryName_;
  int imageIndex_ = -1;
  std::vector<std::shared_ptr<VirtualGift>> virtualItems_;
  bool isSelected_ = false;
};

class VirtualGiftsStore {
 public:
  static constexpr int GIFTS_ICON_WIDTH = 96;
  static constexpr int GIFTS_ICON_HEIGHT = 96;

  // Once each.
  void addVirtualItemCategory(std::shared_ptr<VirtualGiftCategory> category);
  std::vector<std::shared_ptr<VirtualGiftCategory>>& getVirtualItemsStore() {
    return virtualItemsStore_;
  }
  const std::vector<std::shared_ptr<VirtualGiftCategory>>& getVirtualItemsStore() const {
    return virtualItemsStore_;
  }
  void setIconsPerRow(int count) { iconsPerRow_ = count; }
  int getIconsPerRow() const { return iconsPerRow_; }
  void setImageUrl(std::optional<std::string> url) { imageUrl_ = std::move(url); }
  const std::optional<std::string>& getImageUrl() const { return imageUrl_; }
  // The cost of the first gift, in category order, with that picture; "0" when none has it.
  std::string GetGiftCost(int index) const;

 private:
  std::vector<std::shared_ptr<VirtualGiftCategory>> virtualItemsStore_;
  int iconsPerRow_ = 0;
  std::optional<std::string> imageUrl_;
};

// An order for a gift, to one or more players at a table. Buying it empties the receivers, so
// an order serves once.
class SendGiftInfo {
 public:
  SendGiftInfo(std::optional<std::string> table_id, std::optional<std::string> gift_index,
               std::optional<std::string> gift_cost)
      : tableId_(std::move(table_id)),
        giftIndex_(std::move(gift_index)),
        giftCost_(std::move(gift_cost)) {}

  void addToId(std::string id) { toIds_.push_back(std::move(id)); }
  const std::optional<std::string>& getTableId() const { return tableId_; }
  std::vector<std::string>& getToIds() { return toIds_; }
  const std::vector<std::string>& getToIds() const { return toIds_; }
  const std::optional<std::string>& getGiftIndex() const { return giftIndex_; }
  const std::optional<std::string>& getGiftCost() const { return giftCost_; }

 private:
  std::optional<std::string> tableId_;
  std::vector<std::string> toIds_;  // The receivers.
  std::optional<std::string> giftIndex_;
  std::optional<std::string> giftCost_;
};

// A gift given at a table.
class RecvGiftInfo {
 public:
  RecvGiftInfo(std::optional<std::string> from, std::optional<std::string> to, int gift_index)
      : fromId_(std::move(from)), toId_(std::move(to)), giftIndex_(gift_index) {}

  const std::optional<std::string>& getFromId() const { return fromId_; }
  const std::optional<std::string>& getToId() const { return toId_; }
  int getGiftIndex() const { return giftIndex_; }

 private:
  std::optional<std::string> fromId_;
  std::optional<std::string> toId_;
  int giftIndex_;
};

}  // namespace records
