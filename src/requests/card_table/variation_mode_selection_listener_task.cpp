/*
 * Raises the variation pushed for a table, matching its name without regard to case.
 */
#include "requests/card_table/variation_mode_selection_listener_task.h"

#include "base/text.h"

namespace requests {

void VariationModeSelectionListenerTask::ReadPush(Reader query) {
  records::SelectedVariation selected{.m_tableId = TableId(),
                                      .m_variationName = query.FindText("selectedvariation")};
  if (selected.m_variationName && base::ToLower(*selected.m_variationName) == "joker") {
    // For other names m_wildCard keeps its default, even if the push has a `joker` child.
    selected.m_wildCard = query.FindText("joker");
  }
  OnReceived.Raise(selected);
}

}  // namespace requests
