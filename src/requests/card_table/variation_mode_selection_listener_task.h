#pragma once

#include "records/card_table/lobby.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears the variation chosen for a table; the wild card counts only for "joker".
class VariationModeSelectionListenerTask : public TableListener<records::SelectedVariation> {
 public:
  explicit VariationModeSelectionListenerTask(xmpp::Task& parent)
      : TableListener(parent, TablePush("zarbo:iq:broadcast:selectedvariation", "set")) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
