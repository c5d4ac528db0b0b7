/*
 * Passes on a dealer's line together with its table and the player id that came with it.
 * Subscribers must expect either text to be unset, since both are looked up as optional.
 */
#pragma once

#include "base/received_text.h"
#include "records/card_table/dealer.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears what a table's dealer says. Only a push of type "set" is acknowledged.
class DealerMessageListenerTask : public TableListener<records::GameDealerInfo> {
 public:
  explicit DealerMessageListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "game:iq:broadcast:dealermessage",
                               .raises = PushKind::kAnyType,
                               .acknowledges = "set",
                               .from_tables = true}) {}

 private:
  // The message is read for display, with kLongestNotice as its limit; the player id is taken as
  // plain text.
  void ReadPush(Reader query) override {
    OnReceived.Raise(
        {.m_tableId = TableId(),
         .m_message = query.FindShown("message", base::kLongestNotice, "A dealer's message"),
         .m_playerid = query.FindText("playerid")});
  }
};

}  // namespace requests
