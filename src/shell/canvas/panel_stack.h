// The shared panels that the back key must close, newest on top. Hiding a panel does not take it
// off the stack, and nothing here shows or hides one.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace shell {

class PanelStack {
 public:
  bool Empty() const { return panels_.empty(); }
  int Count() const { return static_cast<int>(panels_.size()); }
  bool Contains(const engine::Node& panel) const;
  // Whether some entry is on screen, and not merely waiting for its back press.
  bool AnyShown() const;
  // Both give null for an empty stack.
  engine::Node* Peek() const;
  engine::Node* Pop();

  // Also when the panel is already there; see CommonCanvasManager::PushObjectToStack.
  void Push(engine::Node& panel) { panels_.emplace_back(panel); }
  // Every entry of that panel, wherever it lies.
  void Remove(const engine::Node& panel);

 private:
  std::vector<engine::Handle<engine::Node>> panels_;
};

}  // namespace shell
