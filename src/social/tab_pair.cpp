#include "social/tab_pair.h"

#include "engine/ui/button.h"

namespace social {

void TabPair::Switch(const Tab& from, const Tab& to) {
  // In this order, since a tab that closes hides the spinner and one that opens may show it.
  from.panel->SetActive(false);
  from.button->SetSelected(false);
  to.panel->SetActive(true);
  to.button->SetSelected(true);
}

}  // namespace social
