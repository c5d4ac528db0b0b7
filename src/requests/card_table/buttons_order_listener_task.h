#pragma once

#include <vector>

#include "records/card_table/lobby.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears the order of the lobby's buttons: every `button`, then every `button1`.
class ButtonsOrderListenerTask
    : public TableListener<std::vector<records::VonskGameButtonsOrderStruct>> {
 public:
  explicit ButtonsOrderListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:buttonorder", "set")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
