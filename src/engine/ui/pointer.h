// How the pointer reaches widgets. An event starts at the topmost node that takes touches and
// bubbles up to the first node with a running handler that wants it. A press that turns into a drag
// is released there and then, and is no click.
#pragma once

#include "engine/ui/rect.h"

namespace ui {

// Positions are pixels from the bottom left.
struct PointerEvent {
  enum class Kind { kEnter, kExit, kDown, kUp, kClick, kBeginDrag, kDrag, kEndDrag, kWheel };

  Kind kind = Kind::kClick;
  Vec2 position{0};
  Vec2 press_position{0};
  Vec2 delta{0};  // Since the last frame.
  float wheel = 0;
  engine::Handle<engine::Node> target;  // Where the bubbling began.

  bool IsDrag() const {
    return kind == Kind::kBeginDrag || kind == Kind::kDrag || kind == Kind::kEndDrag;
  }
};

class PointerHandler : public Element {
 public:
  virtual bool Wants(const PointerEvent& event) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;
};

// The pointer's events as signals, for the touches that its node or anything below it takes. It
// wants only what has subscribers, and nothing while it is disabled.
//
//   ListenForLife(ui::PointerEvents::Of(node()).DragBegan, &DragHandler::OnBeginDrag);
class PointerEvents : public Widget<PointerEvents, PointerHandler> {
 public:
  using Signal = base::Signal<PointerEvent>;

  static PointerEvents& Of(engine::Node& node) { return node.GetOrAdd<PointerEvents>(); }

  bool Wants(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override;

  Signal Entered;
  Signal Exited;
  Signal Pressed;
  Signal Released;
  Signal Clicked;
  Signal DragBegan;
  Signal Dragged;
  Signal DragEnded;

 private:
  const Signal* SignalFor(PointerEvent::Kind kind) const;
};

// Has `signal` call `method`, with the signal's arguments or with `bound`, for as long as
// `component` lives.
template <class T, class Method, class... Args, class... Bound>
void Connect(base::Signal<Args...>& signal, T& component, Method method, Bound... bound) {
  signal
      .Subscribe([=, handle = engine::Handle<T>(component)]([[maybe_unused]] const Args&... args) {
        if (!handle) return;
        if constexpr (std::is_invocable_v<Method, T&, Bound..., const Args&...>) {
          std::invoke(method, *handle, bound..., args...);
        } else {
          std::invoke(method, *handle, bound...);
        }
      })
      .Detach();
}

}  // namespace ui
