/*
 * Turns pointer events into presses, taps and choices. Control tracks hovering and pressing and
 * hands a tap to Activate, which raises Clicked in a Button and switches a Toggle. Toggles that
 * share a ToggleGroup turn each other off through TakeOverGroup.
 */
#include "engine/ui/button.h"

#include "base/log.h"

namespace ui {

using Kind = PointerEvent::Kind;

bool Control::Wants(const PointerEvent& event) const {
  return !event.IsDrag() && event.kind != Kind::kWheel;
}

void Control::OnPointer(const PointerEvent& event) {
  if (event.kind == Kind::kEnter || event.kind == Kind::kExit) {
    ChangeLook(hovered_, event.kind == Kind::kEnter);
  } else if (event.kind == Kind::kDown) {
    // Set directly, so that Held() is already true when the press is announced.
    hovered_ = true;
    ChangeLook(pressed_, interactable_);
  } else if (event.kind == Kind::kUp) {
    ChangeLook(pressed_, false);
  } else if (interactable_) {
    base::LogInfo("Tapped \"{}\"", node().name);
    Activate();
  }
}

void Control::OnDisable() {
  ChangeLook(pressed_, false);
  ChangeLook(hovered_, false);
}

Button& Button::OnClick(std::function<void()> listener) {
  Clicked.Subscribe(std::move(listener)).Detach();
  return *this;
}

Button& Button::RemoveAllListeners() {
  Clicked.Clear();
  return *this;
}

// A toggle switched off directly is still in chosen_, hence the check.
Toggle* ToggleGroup::Chosen() const { return chosen_ && chosen_->IsOn() ? chosen_.get() : nullptr; }

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  Changed.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  ChangeLook(on_, on);
  TakeOverGroup();
}

Toggle& Toggle::JoinGroup(ToggleGroup& group) {
  group_ = group;
  TakeOverGroup();
  return *this;
}

Toggle& Toggle::OnChange(std::function<void(bool)> listener) {
  Changed.Subscribe(std::move(listener)).Detach();
  return *this;
}

void Toggle::Activate() { SetOn(group_ || !on_); }

void Toggle::TakeOverGroup() {
  if (!on_ || !group_) return;
  // The group names the new toggle before the old one's listeners run. With A on and B tapped, A
  // raises Changed(false) first, then B raises Changed(true).
  Toggle* previous = std::exchange(group_->chosen_, this).get();
  if (previous && previous != this) previous->SetOn(false);
}

}  // namespace ui
