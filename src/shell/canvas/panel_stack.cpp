/*
 * Searches and edits a vector of panel handles whose back is the top, matching panels by address.
 */
#include "shell/canvas/panel_stack.h"

#include <algorithm>

namespace shell {

bool PanelStack::Contains(const engine::Node& panel) const {
  return std::ranges::any_of(panels_, [&](const auto& entry) { return entry.get() == &panel; });
}

bool PanelStack::AnyShown() const {
  // An entry may be null, so it is tested before use.
  return std::ranges::any_of(panels_, [](const auto& entry) { return entry && entry->Active(); });
}

engine::Node* PanelStack::Peek() const { return Empty() ? nullptr : panels_.back().get(); }

engine::Node* PanelStack::Pop() {
  engine::Node* top = Peek();
  // Tests Empty and not top, as a null handle on top must be popped too.
  if (!Empty()) panels_.pop_back();
  return top;
}

void PanelStack::Remove(const engine::Node& panel) {
  std::erase_if(panels_, [&](const auto& entry) { return entry.get() == &panel; });
}

}  // namespace shell
