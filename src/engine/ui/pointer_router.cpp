#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

using engine::Node;

// A finger may wander this many units and still tap.
constexpr float kDragThreshold = 10;

std::vector<PointerHandler*> HandlersFor(const Node& node, const PointerEvent& event) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->Running() && handler->Wants(event)) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace

void PointerRouter::Route(Node* under_pointer) {
  const engine::InputState& input = engine::Input();
  over_ui_ = under_pointer != nullptr;
  current_.delta = input.Pointer() - current_.position;
  current_.position = input.Pointer();
  current_.wheel = input.Wheel();
  current_.target = under_pointer;

  Hover(under_pointer);
  if (input.PointerPressed()) {
    Press(under_pointer);
  } else if (current_.delta != Vec2(0)) {
    Move();
  }
  if (input.PointerReleased()) Release(under_pointer);
  if (input.Wheel() != 0) Send(Taker(under_pointer, Kind::kWheel), Kind::kWheel);
}

void PointerRouter::Hover(Node* under_pointer) {
  if (hovered_.empty() ? !under_pointer : under_pointer && hovered_[0].get() == under_pointer) {
    return;
  }
  std::vector<NodeHandle> now;
  for (Node* node = under_pointer; node; node = node->Parent()) now.emplace_back(node);
  const auto before = std::exchange(hovered_, now);
  for (const NodeHandle& node : before) {
    if (std::ranges::find(now, node) == now.end()) Send(node.get(), Kind::kExit);
  }
  for (const NodeHandle& node : now) {
    if (std::ranges::find(before, node) == before.end()) Send(node.get(), Kind::kEnter);
  }
}

void PointerRouter::Press(Node* under_pointer) {
  current_.press_position = current_.position;
  pressed_ = under_pointer;
  release_taker_ = Taker(under_pointer, Kind::kUp);
  click_taker_ = Taker(under_pointer, Kind::kClick);
  Send(Taker(under_pointer, Kind::kDown), Kind::kDown);
}

void PointerRouter::Move() {
  const float travelled = glm::distance(current_.position, current_.press_position);
  if (pressed_ && !drag_taker_ && travelled > kDragThreshold * Canvas::Scale()) {
    drag_taker_ = Taker(pressed_.get(), Kind::kBeginDrag);
    if (!drag_taker_) return;
    click_taker_ = nullptr;
    Send(std::exchange(release_taker_, nullptr).get(), Kind::kUp);
    Send(drag_taker_.get(), Kind::kBeginDrag);
  }
  Send(drag_taker_.get(), Kind::kDrag);
}

void PointerRouter::Release(Node* under_pointer) {
  Node* clicked = std::exchange(click_taker_, nullptr).get();
  if (clicked != Taker(under_pointer, Kind::kClick)) clicked = nullptr;
  Send(std::exchange(release_taker_, nullptr).get(), Kind::kUp);
  Send(clicked, Kind::kClick);
  Send(std::exchange(drag_taker_, nullptr).get(), Kind::kEndDrag);
  pressed_ = nullptr;
}

PointerEvent PointerRouter::Make(Kind kind) const {
  PointerEvent event = current_;
  event.kind = kind;
  if (event.IsDrag()) event.target = pressed_;
  return event;
}

Node* PointerRouter::Taker(Node* start, Kind kind) const {
  const PointerEvent event = Make(kind);
  while (start && HandlersFor(*start, event).empty()) start = start->Parent();
  return start;
}

void PointerRouter::Send(Node* taker, Kind kind) const {
  if (!taker) return;
  const PointerEvent event = Make(kind);
  for (PointerHandler* handler : HandlersFor(*taker, event)) {
    if (handler->Running()) handler->Guarded([&] { handler->OnPointer(event); });
  }
}

}  // namespace ui
