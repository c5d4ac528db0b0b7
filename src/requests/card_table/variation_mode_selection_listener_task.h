#pragma once

#include "records/card_table/lobby.h"
#include "requests/card_table/table_listener.h"

namespace requests {

// Hears the variation chosen for a table; the wild card counts only for "joker".
class VariationModeSelectionListenerTask : public TableListener<records::SelectedVariation> {
 public:
  explicit VariationModeSelectionListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "zarbo:iq:broadcast:selectedvariation",
                               .raises = PushKind::kAnyType,
                               .acknowledges = "set",
                               .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override;
};

}  // namespace requests
