#include "engine/ui/pointer.h"

namespace ui {

bool PointerEvents::Wants(const PointerEvent& event) const {
  // Whoever listens to any part of a drag must get its beginning, or the rest goes elsewhere.
  if (event.IsDrag()) {
    return DragBegan.HasSubscribers() || Dragged.HasSubscribers() || DragEnded.HasSubscribers();
  }
  const Signal* signal = SignalFor(event.kind);
  return signal && signal->HasSubscribers();
}

void PointerEvents::OnPointer(const PointerEvent& event) {
  if (const Signal* signal = SignalFor(event.kind)) signal->Raise(event);
}

const PointerEvents::Signal* PointerEvents::SignalFor(PointerEvent::Kind kind) const {
  using enum PointerEvent::Kind;
  switch (kind) {
    case kEnter:
      return &Entered;
    case kExit:
      return &Exited;
    case kDown:
      return &Pressed;
    case kUp:
      return &Released;
    case kClick:
      return &Clicked;
    case kBeginDrag:
      return &DragBegan;
    case kDrag:
      return &Dragged;
    case kEndDrag:
      return &DragEnded;
    case kWheel:
      break;
  }
  return nullptr;
}

}  // namespace ui
