// Buttons and toggles. They only behave: whoever builds one gives it its look, and keeps that in
// step through LookChanged.
#pragma once

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace ui {

// Something to press. One that is not interactable still swallows the press.
class Control : public PointerHandler {
 public:
  Control() { takes_touches = true; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { ChangeLook(interactable_, interactable); }
  bool Hovered() const { return hovered_; }
  // Pressed, with the pointer still on it.
  bool Held() const { return pressed_ && hovered_; }

  // These reach `label` and `image`, and throw when it has none.
  const std::string& Text() const { return label->Text(); }
  void SetText(std::string text) { label->SetText(std::move(text)); }
  void SetSprite(Sprite sprite) { image->SetSprite(std::move(sprite)); }

  Color Tint() const { return tint_; }
  void SetTint(Color tint) { ChangeLook(tint_, tint); }

  bool Wants(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override;

  engine::Handle<Label> label;
  engine::Handle<Image> image;
  base::Signal<> LookChanged;

 protected:
  virtual void Activate() = 0;
  void OnDisable() override;

  template <class T>
  void ChangeLook(T& field, T value) {
    if (std::exchange(field, value) != value) LookChanged.Raise();
  }

 private:
  Color tint_ = engine::kWhite;
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Widget<Button, Control> {
 public:
  // Each call adds a listener. Listeners may be added and removed from inside a click.
  Button& OnClick(std::function<void()> listener);
  // OnClick(store, &Store::Open, "Gems"). It does nothing once the component is gone.
  template <class T, class Method, class... Bound>
  Button& OnClick(T& component, Method method, Bound... bound) {
    Connect(Clicked, component, method, std::move(bound)...);
    return *this;
  }
  Button& RemoveAllListeners();

  // The chosen one of a set, such as the open tab. It changes only the look.
  bool Selected() const { return selected_; }
  void SetSelected(bool selected) { ChangeLook(selected_, selected); }

  base::Signal<> Clicked;

 private:
  void Activate() override { Clicked.Raise(); }

  bool selected_ = false;
};

class Toggle;

// Of the toggles that name it, one at most is on, and a tap does not turn that one off.
class ToggleGroup : public engine::Component {
 public:
  // Null when none is on.
  Toggle* Chosen() const;

 private:
  friend class Toggle;

  engine::Handle<Toggle> chosen_;
};

class Toggle : public Widget<Toggle, Control> {
 public:
  bool IsOn() const { return on_; }
  // Raises Changed if it is a change, after turning off the rest of its group.
  void SetOn(bool on);
  // The same, but raises no Changed of its own.
  void SetOnSilently(bool on);
  Toggle& JoinGroup(ToggleGroup& group);

  Toggle& OnChange(std::function<void(bool)> listener);
  template <class T, class Method, class... Bound>
  Toggle& OnChange(T& component, Method method, Bound... bound) {
    Connect(Changed, component, method, std::move(bound)...);
    return *this;
  }

  base::Signal<bool> Changed;

 private:
  void Activate() override;
  void TakeOverGroup();

  engine::Handle<ToggleGroup> group_;
  bool on_ = false;
};

}  // namespace ui
