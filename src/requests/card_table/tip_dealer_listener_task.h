#pragma once

#include <optional>

#include "base/received_text.h"
#include "base/unicode.h"
#include "records/card_table/dealer.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears a tip given to a table's dealer: who gave it and how much.
class TipDealerListenerTask : public TableListener<records::GameDealerInfo> {
 public:
  explicit TipDealerListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("game:iq:broadcast:tip")) {}

 private:
  void ReadPush(Reader query) override {
    const auto name = query.FindText("name");
    OnReceived.Raise(
        {.m_tableId = TableId(),
         .m_playerid = query.FindText("playerid"),
         .m_playerName = name ? std::optional(base::ReceivedName(*name)) : std::nullopt,
         .m_tipValue = query.FindShown("tip", base::kLongestFigure, "A tip")});
  }
};

}  // namespace requests
