#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

// Hears who leads a table now: the table, and the leader when the push names one.
class LeaderPlayerListenerTask : public TableListener<std::string, std::optional<std::string>> {
 public:
  explicit LeaderPlayerListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:leader")) {}

 private:
  void ReadPush(Reader query) override { OnReceived.Raise(TableId(), query.FindText("player")); }
};

}  // namespace requests
