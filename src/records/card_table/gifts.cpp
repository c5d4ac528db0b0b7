#include "records/card_table/gifts.h"

#include <algorithm>
#include <utility>

namespace records {

VirtualGiftCategory::VirtualGiftCategory(std::optional<std::string> name) {
  SetCategoryName(std::move(name));
  SetIsSelected(false);
}

void VirtualGiftCategory::addVirtualItem(std::shared_ptr<VirtualGift> gift) {
  if (!gift || std::ranges::find(virtualItems_, gift) != virtualItems_.end()) return;
  if (imageIndex_ == -1) imageIndex_ = gift->GiftIndex();
  virtualItems_.push_back(std::move(gift));
}

void VirtualGiftsStore::addVirtualItemCategory(std::shared_ptr<VirtualGiftCategory> category) {
  if (std::ranges::find(virtualItemsStore_, category) != virtualItemsStore_.end()) return;
  virtualItemsStore_.push_back(std::move(category));
}

std::string VirtualGiftsStore::GetGiftCost(int index) const {
  for (const auto& category : virtualItemsStore_) {
    if (!category) continue;
    for (const auto& gift : category->getVirtualItems()) {
      if (gift->GiftIndex() == index) return gift->GiftCost().value_or("");
    }
  }
  return "0";
}

}  // namespace records
