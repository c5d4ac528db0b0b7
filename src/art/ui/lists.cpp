/*
 * Builds scrolling lists, the rows that go into them and the notice for an empty one. Lists and
 * strips pass through Dress, which sets gaps and padding and adds a thumb that is drawn from the
 * view's scroll position. A strip also gets a WholeItems component, which in each late update
 * measures the items, spaces them, eases the view to a whole item and then updates the two arrows.
 * The arrows' clicks only set a goal, which the next update pursues.
 */
#include "art/ui/lists.h"

#include <algorithm>

#include "art/ui/buttons.h"
#include "art/ui/effects.h"
#include "art/ui/indicators.h"
#include "art/ui/layout.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"
#include "engine/scene/input.h"

namespace art {
namespace {

using engine::Node;

constexpr float kRowGap = 12;
// Room inside the clip for lips, badges and the thumb.
constexpr float kGutter = 14;

// Shows which part of a long list is in view.
class ScrollThumb : public ui::Element {
 public:
  explicit ScrollThumb(ui::ScrollView& view) : view_(view) {}

  void Draw(render::DrawList& list, const ui::Area& area) const override {
    constexpr float kThickness = 7;
    constexpr float kShortest = 44;
    const float view = view_.ViewLength();
    const float range = view_.ContentLength() - view;
    // With less than a unit to scroll there is nothing to show, and the division by the range
    // below stays away from zero.
    if (range < 1) return;
    // The thumb is to the view as the view is to the content: a view of 400 on a content of 1600
    // gives 100. A content of 8000 would give 20, so the minimum of 44 applies.
    const float length = std::max(view * view / (view + range), kShortest);
    // The thumb travels the view less its own length: 300 for a thumb of 100 in 400, so halfway
    // through it starts at 150. The clamp keeps it on its track if the view is scrolled past an
    // end.
    const float start = (view - length) * engine::Clamp01(view_.Scrolled() / range);
    // A vertical thumb hangs from the top right corner, so its start is taken off the upper edge,
    // as y grows upwards; a horizontal one runs along the bottom from the left.
    const ui::Area thumb = view_.Direction() == ui::Axis::kVertical
                               ? ui::Area{area.max - ui::Vec2(kThickness, start + length),
                                          area.max - ui::Vec2(0, start)}
                               : ui::Area{area.min + ui::Vec2(start, 0),
                                          area.min + ui::Vec2(start + length, kThickness)};
    list.AddBox(thumb, {.color = palette::kViolet.WithAlpha(0.5f), .corners = render::kRound});
  }

 private:
  ui::ScrollView& view_;  // On the same node.
};

// Spreads a strip's items so that a whole number of them fill it, brings it to rest on whole items
// only, and shows an arrow at either end while there are more that way.
class WholeItems : public engine::Component {
 public:
  // Keeps the content's gap as it is now, since Spread overwrites it later. The view must have
  // been dressed before this is made.
  WholeItems(ui::ScrollView& view, ui::Button& earlier, ui::Button& later)
      : view_(view), earlier_(earlier), later_(later), gap_(view.Content().gap) {}

  // By a strip's length, one way or the other.
  void Page(int way) {
    // Counts from the whole item nearest to the present position, not from a goal still pending.
    // With 3 shown, a pitch of 110 and the view at 115, paging later aims at 110 + 330 = 440, or
    // at the end of the range if that comes first.
    goal_ = std::clamp(Nearest() + static_cast<float>(way * shown_) * pitch_, 0.f, Range());
  }

 private:
  static constexpr float kSpeed = 14;     // E-folds a second.
  static constexpr float kSlowest = 120;  // Units a second: slower than this, it is caught.
  static constexpr float kCloseEnough = 0.5f;

  void OnLateUpdate() override {
    // Comes first, because Settle needs the pitch that it measures. The arrows come last, so they
    // go by the position after this frame's move.
    Spread();
    Settle();
    const float scrolled = view_->Scrolled();
    Offer(*earlier_, scrolled > kCloseEnough);
    Offer(*later_, scrolled < Range() - kCloseEnough);
  }

  void Spread() {
    ui::Rect& content = view_->Content();
    int count = 0;
    float width = 0;
    for (const auto& child : content.node().Children()) {
      // Hidden items and those about to go must not count, or the strip would be spaced for more
      // than it shows.
      if (!child->ActiveSelf() || child->Doomed()) continue;
      ++count;
      width = std::max(width, ui::Rect::Of(*child).size.x);
    }
    const float room = view_->ViewLength() - content.padding.Total().x;
    // With nothing to measure, the last gap and pitch stay as they were.
    if (count == 0 || width <= 0 || room <= 0) return;
    // A row of n items has n - 1 gaps, hence the gap added on both sides: a room of 500 with items
    // of 120 and a gap of 20 gives 520 / 140, so 3.
    shown_ = std::max(static_cast<int>((room + gap_) / (width + gap_)), 1);
    // A few items stand together in the middle; more are spread out to the ends.
    const bool spread = count > shown_ && shown_ > 1;
    // Shares out what is left: (500 - 360) / 2 = 70 in that case, for a pitch of 190. It starts
    // from gap_ each frame, so the result never feeds back into the count.
    content.Gap(spread ? (room - static_cast<float>(shown_) * width) / (shown_ - 1) : gap_);
    content.Justify(count > shown_ ? ui::Align::kStart : ui::Align::kCenter);
    pitch_ = width + content.gap;
  }

  void Settle() {
    const float scrolled = view_->Scrolled();
    const float delta = engine::Time().real_delta;
    // Compares with the position the last update left: at 1/60 s, a move of up to 2 units is slow.
    // A faster fling runs on undisturbed.
    const bool slow = std::abs(std::exchange(last_, scrolled) - scrolled) <= kSlowest * delta;
    // A held pointer cancels the goal, so the strip does not pull against a drag. The position was
    // already stored above, so the speed is right on release.
    if (engine::Input().PointerHeld()) {
      goal_.reset();
      return;
    }
    if (!goal_ && slow && std::abs(Nearest() - scrolled) > kCloseEnough) goal_ = Nearest();
    if (!goal_) return;
    const float lag = std::exp(-kSpeed * delta);
    const bool there = std::abs(*goal_ - scrolled) < kCloseEnough;
    // Within half a unit it takes the goal exactly, as easing alone would never quite arrive.
    view_->ScrollTo(there ? *goal_ : std::lerp(*goal_, scrolled, lag));
    if (there) goal_.reset();
    // Read again after the move, so that the strip's own easing is not taken for the player's
    // scrolling.
    last_ = view_->Scrolled();
  }

  // The place of whole items nearest to where it is.
  float Nearest() const {
    // Nothing has been measured yet, and the pitch is a divisor below.
    if (pitch_ <= 0) return 0;
    return std::clamp(std::round(view_->Scrolled() / pitch_) * pitch_, 0.f, Range());
  }

  float Range() const { return std::max(view_->ContentLength() - view_->ViewLength(), 0.f); }

  static void Offer(ui::Button& arrow, bool offered) {
    // An arrow that is not offered turns invisible but stays active, so it keeps its place in the
    // row and the view does not change length.
    arrow.SetInteractable(offered);
    arrow.node().opacity = offered ? 1 : 0;
  }

  engine::Handle<ui::ScrollView> view_;
  engine::Handle<ui::Button> earlier_;
  engine::Handle<ui::Button> later_;
  float gap_;
  int shown_ = 1;
  float pitch_ = 0;
  float last_ = 0;
  // Where the strip is easing to; empty when it is left to itself or to the pointer.
  std::optional<float> goal_;
};

void Dress(ui::ScrollView& view) {
  const bool vertical = view.Direction() == ui::Axis::kVertical;
  view.Grow().node().Add<ScrollThumb>(view);
  // kGutter goes across the scrolling direction, where the thumb lies, and kTightGap along it.
  view.Content()
      .Gap(vertical ? kRowGap : kGap)
      .Padding(vertical ? ui::Edges(kGutter, kTightGap) : ui::Edges(kTightGap, kGutter));
}

}  // namespace

ui::ScrollView& ScrollList(Node& parent, ui::Axis axis) {
  auto& view = ui::ScrollView::Create(parent, "List", axis);
  Dress(view);
  return view;
}

ui::ScrollView& ScrollStrip(Node& parent) {
  auto& strip = Row(parent, kTightGap).Named("Strip");
  auto& earlier =
      IconButton(strip, "Earlier", Icon::kChevronLeft, Tone::kPlain, ButtonSize::kSmall);
  ui::ScrollView& view = ScrollList(strip, ui::Axis::kHorizontal);
  auto& later = IconButton(strip, "Later", Icon::kChevronRight, Tone::kPlain, ButtonSize::kSmall);
  // Added after ScrollList, whose dressing sets the gap that the constructor reads.
  auto& whole = strip.node().Add<WholeItems>(view, earlier, later);
  earlier.OnClick(whole, &WholeItems::Page, -1);
  later.OnClick(whole, &WholeItems::Page, 1);
  return view;
}

ui::ScrollView& ScrollGrid(Node& parent, int columns) {
  ui::ScrollView& view = ScrollList(parent);
  // Replaces the gap that Dress set for single rows; the padding stays.
  view.Content().Flowing(ui::Flow::kGrid).Gap(kGap).columns = columns;
  return view;
}

ui::RecyclingList& RecyclingList(Node& parent, engine::Template row, float row_height) {
  auto& list = ui::RecyclingList::Create(parent, "List", std::move(row), row_height);
  Dress(list);
  return list;
}

ui::Box& ListRow(Node& parent) {
  return AsListRow(ui::Add(parent, "Row").MinHeight(kRowHeight - kGap));
}

ui::Box& AsListRow(Node& node) {
  return node.Add<ui::Box>(CardStyle(/*highlighted=*/false))
      .Flowing(ui::Flow::kRow)
      .Justify(ui::Align::kStart)
      .Gap(kGap)
      .Padding({kScreenMargin, kTightGap});
}

// Replaces the whole style, so any other change made to the row's style is lost.
void Highlight(ui::Box& row, bool highlighted) { row.style = CardStyle(highlighted); }

ui::Rect& RowTexts(Node& row) {
  return Column(row, 2).Named("Texts").Grow().AlignItems(ui::Align::kStart);
}

ui::Label& RowTitle(Node& parent, std::string text) {
  return Body(parent, std::move(text)).Named("RowTitle").Wrapped(false).AlignLeft();
}

ui::Label& RowDetail(Node& parent, std::string text) {
  return Caption(parent, std::move(text)).Named("RowDetail").Wrapped(false).AlignLeft();
}

ui::Label& EmptyNotice(Node& parent, std::string text, Symbol symbol) {
  constexpr float kHaloSize = 188;
  ui::Label& notice = Body(parent, std::move(text)).Named("EmptyNotice");
  // The top padding reserves the halo's height and a gap, so the words start below the picture and
  // the label's own rect encloses both.
  notice.Anchor(ui::kCenter).FillWidth(0.8f).Padding({0, kHaloSize + kGap, 0, 0});
  const render::BoxStyle glow{.color = palette::kPaper.WithAlpha(0.6f), .corners = render::kRound};
  auto& halo = ui::Add<ui::Box>(notice, "Halo", glow).Size(kHaloSize).Anchor(ui::kTop);
  auto& picture = Image(halo.TakesTouches(false), std::move(symbol), kHaloSize * 0.7f);
  picture.ink = palette::kViolet;
  Bobs(picture, 4);
  return notice;
}

}  // namespace art
