#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

// Hears a gift given at a table: from whom, to whom, and its picture. A push without a readable
// picture is acknowledged and tells nothing.
class ReceiveGiftItemListenerTask
    : public TableListener<std::optional<std::string>, std::optional<std::string>, int> {
 public:
  explicit ReceiveGiftItemListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "game:iq:recvgift",
                               .takes = "set",
                               .raises = PushKind::kAnyType,
                               .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override {
    const auto index = query.FindInt("index");
    if (index) OnReceived.Raise(query.FindText("from_id"), query.FindText("to_id"), *index);
  }
};

}  // namespace requests
