/*
 * Scrolls a content rectangle along one axis by offsetting it from its place. A drag moves it at
 * once, relative to `grip_`, while the wheel only adds to `wheel_owed_`. Late in the frame, the
 * view either measures the drag's speed or, with no grip, lets Coast() apply fling, wheel and
 * spring together. Each change of `scrolled_` goes through Move(), which keeps the content's
 * offset in step. MakeContent() has to run before lengths are read, as they come from `content_`.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

using Kind = PointerEvent::Kind;

// How quickly each of these dies away, in e-folds a second.
constexpr float kFlingFriction = 2.6f;
// Past an end a fling keeps about 63% of its speed per frame at 60 frames a second, against about
// 96% within the range.
constexpr float kEdgeFriction = 28;
constexpr float kSpringBack = 13;
constexpr float kWheelEasing = 18;
constexpr float kVelocityMemory = 25;

constexpr float kSlowestFling = 8;  // Units a second.
constexpr float kWheelStep = 110;
constexpr float kCloseEnough = 0.25f;
// How much of a pull past the end the content follows at first.
constexpr float kElasticity = 0.8f;

float Decay(float rate, float delta) { return std::exp(-rate * delta); }

// The overshoot for a pull past the end, which never reaches `view`; and back.
float Stretched(float pull, float view) {
  // With a view of 400, a pull of 100 shows as 32000 / 480, about 67; Unstretched() turns that
  // back into 100.
  return pull * kElasticity * view / (std::abs(pull) * kElasticity + view);
}

float Unstretched(float overshoot, float view) {
  return overshoot * view / (kElasticity * std::max(view - std::abs(overshoot), 1.f));
}

}  // namespace

ScrollView& ScrollView::Create(engine::Node& parent, std::string name, Axis axis) {
  auto& view = Add<ScrollView>(parent, std::move(name), axis);
  view.MakeContent();
  return view;
}

void ScrollView::MakeContent() {
  const bool vertical = axis_ == Axis::kVertical;
  rect().clips = true;
  content_ = Add(node(), "Content")
                 .Fill()
                 .Flowing(vertical ? Flow::kColumn : Flow::kRow)
                 .Justify(Align::kStart)
                 .AlignItems(vertical ? Align::kStretch : Align::kCenter);
  content_->anchor = kTopLeft;
  // Lets the content grow past the view along the scrolling axis; its wanted length is what
  // ContentLength() reads.
  content_->unbounded = {!vertical, vertical};
}

float ScrollView::ViewLength() const {
  // The axis doubles as a vector index, 0 for x and 1 for y, so the order of the enum matters.
  return std::max(rect().InnerArea().Size()[static_cast<int>(axis_)], 0.f);
}

float ScrollView::ContentLength() const {
  return content_->placed().wanted[static_cast<int>(axis_)];
}

// Drops the grip too, so a drag under way has no effect until another begins. The distance is not
// clamped: Coast() springs back whatever lies out of range.
void ScrollView::ScrollTo(float distance) {
  grip_.reset();
  velocity_ = wheel_owed_ = 0;
  Move(std::isfinite(distance) ? distance : 0);
}

float ScrollView::VerticalNormalizedPosition() const {
  if (axis_ != Axis::kVertical || ViewLength() == 0) return 0;
  const bool fits = Range() == 0;
  // A pull of 100 past the top of a 400 view reads 1.25. Within a range of 600, 150 scrolled reads
  // 0.75.
  if (scrolled_ < 0 && (grip_ || !fits)) return 1 - scrolled_ / ViewLength();
  return fits ? 0 : 1 - scrolled_ / Range();
}

float ScrollView::HorizontalNormalizedPosition() const {
  return axis_ == Axis::kHorizontal && Range() > 0 ? scrolled_ / Range() : 0;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  if (axis_ != Axis::kVertical) return;
  UpdateLayout();
  // The inverse of the getter: above 1 the excess is a part of the view, so 1.25 in a view of 400
  // scrolls to -100. Range() needs the fresh layout.
  ScrollTo((1 - std::max(position, 0.f)) * (position > 1 ? ViewLength() : Range()));
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  if (axis_ != Axis::kHorizontal) return;
  UpdateLayout();
  ScrollTo(engine::Clamp01(position) * Range());
}

void ScrollView::BeginDrag(const PointerEvent& event) {
  const float overshoot = Overshoot();
  velocity_ = wheel_owed_ = 0;
  // Undoes the elastic squeeze first, so that content caught while springing back does not jump.
  // At 100 scrolled and a press at 30 the grip is 70, and moving the pointer to 50 scrolls to 120.
  grip_ =
      scrolled_ - overshoot + Unstretched(overshoot, ViewLength()) - Along(event.press_position);
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!grip_ || ViewLength() == 0) return;
  const float wanted = *grip_ + Along(event.position);
  const float allowed = std::clamp(wanted, 0.f, Range());
  Move(allowed + Stretched(wanted - allowed, ViewLength()));
}

void ScrollView::EndDrag(const PointerEvent& /*event*/) { grip_.reset(); }

bool ScrollView::Wants(const PointerEvent& event) const {
  // Content that fits leaves the wheel to a node further up.
  if (event.kind == Kind::kWheel) return Range() > 0;
  if (event.kind != Kind::kBeginDrag) return event.IsDrag();
  // Only a column can be pulled although it fits; a row leaves steep drags to a column around it.
  const Vec2 way = glm::abs(event.position - event.press_position);
  return axis_ == Axis::kVertical || (Range() > 0 && way.x >= way.y);
}

void ScrollView::OnPointer(const PointerEvent& event) {
  if (event.kind == Kind::kBeginDrag) BeginDrag(event);
  if (event.kind == Kind::kDrag) Drag(event);
  if (event.kind == Kind::kEndDrag) EndDrag(event);
  if (event.kind == Kind::kWheel && !grip_) {
    velocity_ = 0;
    // Adds to what is still owed, so quick notches pile up, but the goal stays in range: at 50
    // scrolled, one notch of 1 owes -50, not -110.
    const float goal = scrolled_ + wheel_owed_ - event.wheel * kWheelStep;
    wheel_owed_ = std::clamp(goal, 0.f, Range()) - scrolled_;
  }
}

void ScrollView::OnLateUpdate() {
  const engine::InputState& input = engine::Input();
  const float delta = engine::Time().real_delta;
  // A child that passes drags on may have gone before it could pass on the end.
  if (!input.PointerHeld()) grip_.reset();
  // A press anywhere on the view stops a fling, even when a child takes the event.
  if (input.PointerPressed() && rect().ScreenArea().Contains(input.Pointer())) velocity_ = 0;

  if (!grip_) {
    Coast(delta);
  } else if (delta > 0) {
    const float now = (scrolled_ - last_scrolled_) / delta;
    // Blends in the older speed, so the fling after release does not hang on one uneven frame.
    velocity_ = std::lerp(now, velocity_, Decay(kVelocityMemory, delta));
  }
  OnScrolled();
  // The position is stored before the signal, so a listener that scrolls is noticed in the next
  // frame.
  if (std::exchange(last_scrolled_, scrolled_) != scrolled_) ValueChanged.Raise();
}

// Settles any overshoot at once, since no late update will spring it back while disabled.
void ScrollView::OnDisable() { ScrollTo(scrolled_ - Overshoot()); }

float ScrollView::Range() const {
  const float range = ContentLength() - ViewLength();
  // A quarter of a unit or less counts as fitting, so rounding in layout cannot make it
  // scrollable.
  return range > kCloseEnough ? range : 0;
}

float ScrollView::Overshoot() const {
  return content_ ? scrolled_ - std::clamp(scrolled_, 0.f, Range()) : 0;
}

float ScrollView::Along(Vec2 pixel) const {
  const Vec2 local = rect().ToLocal(pixel);
  // Positive is the way that raises `scrolled_`: up in a column, left in a row.
  return axis_ == Axis::kVertical ? local.y : -local.x;
}

void ScrollView::Coast(float delta) {
  // What is left of a distance after this frame; tiny rests become 0, so the motion ends exactly.
  const auto remainder = [delta](float distance, float rate) {
    return std::abs(distance) < kCloseEnough ? 0 : distance * Decay(rate, delta);
  };
  const float overshoot = Overshoot();
  velocity_ *= Decay(overshoot == 0 ? kFlingFriction : kEdgeFriction, delta);
  if (std::abs(velocity_) < kSlowestFling) velocity_ = 0;
  const float wheeled = wheel_owed_ - remainder(wheel_owed_, kWheelEasing);
  wheel_owed_ -= wheeled;
  // At 620 in a range of 600, without fling or wheel, a sixtieth of a second leaves about 16 of
  // the 20 overshoot.
  const float next = std::clamp(scrolled_, 0.f, Range()) + remainder(overshoot, kSpringBack) +
                     velocity_ * delta + wheeled;
  // A fling bounces off the top, but never so far that it passes for a pull.
  constexpr float kFarthestBounce = 0.1f;
  // In a view of 400 a fling stops at -40, but content already pulled to -100 may stay there and
  // return gradually.
  Move(std::max(next, std::min(scrolled_, -kFarthestBounce * ViewLength())));
}

void ScrollView::Move(float scrolled) {
  if (std::exchange(scrolled_, scrolled) == scrolled || !content_) return;
  content_->Offset(axis_ == Axis::kVertical ? 0 : -scrolled,
                   axis_ == Axis::kVertical ? scrolled : 0);
}

}  // namespace ui
