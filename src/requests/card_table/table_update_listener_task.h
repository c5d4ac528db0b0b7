#pragma once

#include <string>

#include "base/signal.h"
#include "records/card_table/table.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears one seat change: a player who left, or a seat's occupant with what happened there, and
// whether the table is being closed.
class TableUpdateListenerTask : public ListenerTask {
 public:
  explicit TableUpdateListenerTask(xmpp::Task& parent)
      : ListenerTask(parent, TablePush("zarbo:iq:updateseat")) {}

  base::Signal<std::string, std::string> OnTableLeaveReceived;  // The table, and who left.
  base::Signal<std::string, records::SeatInfoStruct, bool> OnTableSeatUpdateReceived;

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
