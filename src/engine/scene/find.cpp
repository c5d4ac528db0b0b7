/*
 * Walks the running scene's tree from the current stage's root, a parent before its children, and
 * answers with plain pointers. The look-ups by name and tag are predicates handed to FindNode,
 * whose walk ends at the first match.
 */
#include "engine/scene/find.h"

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Node* FindUnder(const Node& parent, const std::function<bool(Node&)>& wanted) {
  for (const auto& child : parent.Children()) {
    // An inactive child hides its whole branch, since nothing below it can be active.
    if (!child->Active()) continue;
    if (wanted(*child)) return child.get();
    if (Node* found = FindUnder(*child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Node* FindNode(const std::function<bool(Node&)>& wanted) {
  return FindUnder(Stage::Current().Root(), wanted);
}

Node* FindByName(std::string_view name) {
  return FindNode([name](const Node& node) { return node.name == name; });
}

Node* FindByTag(std::string_view tag) {
  return FindNode([tag](const Node& node) { return node.tag == tag; });
}

std::vector<Node*> FindAllByTag(std::string_view tag) {
  std::vector<Node*> all;
  FindNode([&](Node& node) {
    if (node.tag == tag) all.push_back(&node);
    // Refusing every node keeps the walk from ending early, so it reaches all the active ones.
    return false;
  });
  return all;
}

Node* MainCameraNode() {
  for (const Camera* camera : Camera::All()) {
    Node& node = camera->node();
    if (node.tag == kMainCameraTag && node.Active()) return &node;
  }
  // While a branch is being activated its camera may not be enabled yet.
  return FindByTag(kMainCameraTag);
}

Vec2 ScreenSize() { return Stage::Current().screen_size; }

void RequestQuit() { Stage::Current().quit_requested = true; }

}  // namespace engine
