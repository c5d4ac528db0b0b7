#pragma once

#include <optional>
#include <utility>

#include "records/card_table/gifts.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Orders a gift for players at a table. It reports nothing: the host confirms a purchase with a
// push of its own.
class BuyGiftItemTask : public TableRequest<Payload<>, Payload<>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:giftbuy",
      .id_prefix = "BuyGiftItemTask",
  };

  explicit BuyGiftItemTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  // Takes the receivers out of the order, which serves once.
  BuildStatus BuyGiftItem(const records::Jid& server, std::optional<records::SendGiftInfo> order) {
    if (!order || !server.IsValid()) return Refuse(xmpp::XMPP_RETURN_BADSTATE);
    if (GetState() != STATE_INIT) return Refuse();
    Fields fields = {Child("table_id", order->getTableId().value_or(""))};
    for (std::string& id : std::exchange(order->getToIds(), {})) {
      fields.push_back(Child("friend_id", id));
    }
    fields.push_back(Child("index", order->getGiftIndex().value_or("")));
    fields.push_back(Child("cost", order->getGiftCost().value_or("")));
    return Build(server, fields);
  }

 private:
  void ReadReply(const TableReply&) override {}
};

}  // namespace requests
