// A window on content that is longer than itself: dragged, flung or wheeled, and elastic at the
// ends. It moves on real time.
#pragma once

#include "engine/ui/pointer.h"

namespace ui {

enum class Axis { kHorizontal, kVertical };

class ScrollView : public Widget<ScrollView, PointerHandler> {
 public:
  // A new child of `parent`, with an empty row or column as its content.
  static ScrollView& Create(engine::Node& parent, std::string name, Axis axis);

  explicit ScrollView(Axis axis) : axis_(axis) { takes_touches = true; }

  // What scrolls: add the items to this.
  Rect& Content() const { return *content_; }
  Axis Direction() const { return axis_; }

  // Along its axis, in units, as last laid out.
  float ViewLength() const;
  virtual float ContentLength() const;
  // From the top or the left. It is out of range during an elastic pull.
  float Scrolled() const { return scrolled_; }
  void ScrollTo(float distance);

  // 1 at the top and 0 at the bottom. Pulled down past the top it is 1 and the pull's part of the
  // view's height. Content that fits rests at 0, and reads 1 or more only while it is pulled.
  float VerticalNormalizedPosition() const;
  // 0 at the left and 1 at the right.
  float HorizontalNormalizedPosition() const;
  // Both end any drag or fling. The one for the other axis does nothing.
  void SetVerticalNormalizedPosition(float position);
  void SetHorizontalNormalizedPosition(float position);

  // For a child that takes drags itself and passes some on.
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  bool Wants(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override;

  // At most once a frame, late in a frame in which it moved; never from inside a call.
  base::Signal<> ValueChanged;

 protected:
  void MakeContent();
  // The content has been moved for this frame.
  virtual void OnScrolled() {}

 private:
  void OnLateUpdate() override;
  void OnDisable() override;

  float Range() const;
  float Overshoot() const;
  float Along(Vec2 pixel) const;
  void Coast(float delta);
  void Move(float scrolled);

  Axis axis_;
  engine::Handle<Rect> content_;
  float scrolled_ = 0;
  float last_scrolled_ = 0;
  float velocity_ = 0;
  float wheel_owed_ = 0;
  // While it is dragged: where the content would be with the pointer at the view's centre.
  std::optional<float> grip_;
};

}  // namespace ui
