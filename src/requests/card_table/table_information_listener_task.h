#pragma once

#include "records/card_table/table.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears the whole table, pushed as the player joins or watches it. Seats come as seat updates.
class TableInformationListenerTask : public TableListener<records::VonskGameTableInfoStruct> {
 public:
  explicit TableInformationListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:tableinfo")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
