#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

// Hears that a gift the player ordered was bought, and at what cost. Only pushes of type "set"
// are taken, so the error event is never raised.
class BuyGiftItemResponseListenerTask : public TableListener<std::optional<std::string>> {
 public:
  base::Signal<> OnBuyGiftError;

  explicit BuyGiftItemResponseListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "game:iq:buygiftRes",
                               .takes = "set",
                               .raises = PushKind::kAnyType,
                               .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override { OnReceived.Raise(query.FindText("cost")); }
};

}  // namespace requests
