/*
 * Requests the gift store and builds it from the reply in two levels, categories holding gifts, in
 * the order received. The version given by the caller is not sent; it is kept until the reply and
 * handed out beside the store. Refusal and silence both fail without any details.
 */
#pragma once

#include <memory>
#include <string>

#include "base/received_text.h"
#include "records/card_table/gifts.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Downloads the gift store from the host. Success carries the version that was asked for beside
// the store.
class GetGiftStoreItemsTask
    : public TableRequest<Payload<records::VirtualGiftsStore, std::string>, Payload<>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:giftitems",
      .id_prefix = "GetGiftStoreItemsTask",
      .iq_type = "get",
  };
  // The picture of a gift that names none.
  static constexpr int kNoPicture = -1;

  explicit GetGiftStoreItemsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getGiftsStoreItems(const records::Jid& server, std::string hash) {
    // A started task is refused before the version is replaced, so the store still arrives with
    // the version of its own request.
    if (GetState() != STATE_INIT) return Refuse();
    giftsHash_ = std::move(hash);
    return Build(server);
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result) return Fail();
    // A result without a query raises neither outcome here.
    if (!reply.query) return;
    records::VirtualGiftsStore store;
    for (const Reader& entry : reply.query.Children("category")) {
      auto category = std::make_shared<records::VirtualGiftCategory>(
          entry.FindShownAttribute("ctype", base::kLongestLabel, "A gift category"));
      // A category with no gifts is still added to the store, and a gift without a name or cost is
      // still added to its category.
      for (const Reader& item : entry.Children("giftitem")) {
        category->addVirtualItem(std::make_shared<records::VirtualGift>(
            item.FindShown("name", base::kLongestLabel, "A gift's name"),
            item.FindShown("cost", base::kLongestFigure, "A gift's cost"),
            item.Int("index", kNoPicture)));
      }
      store.addVirtualItemCategory(std::move(category));
    }
    store.setIconsPerRow(reply.query.Int("count"));
    store.setImageUrl(reply.query.FindText("live_url"));
    // The version comes from the request, not from the reply.
    Succeed(store, giftsHash_);
  }
  void ReadNoReply() override { Fail(); }

  std::string giftsHash_;
};

}  // namespace requests
