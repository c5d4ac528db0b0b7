#include "art/ui/lists.h"

#include <algorithm>

#include "art/ui/effects.h"
#include "art/ui/indicators.h"
#include "art/ui/layout.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"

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
    if (range < 1) return;
    const float length = std::max(view * view / (view + range), kShortest);
    const float start = (view - length) * engine::Clamp01(view_.Scrolled() / range);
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

void Dress(ui::ScrollView& view) {
  const bool vertical = view.Direction() == ui::Axis::kVertical;
  view.Grow().node().Add<ScrollThumb>(view);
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

ui::ScrollView& ScrollGrid(Node& parent, int columns) {
  ui::ScrollView& view = ScrollList(parent);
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
  notice.Anchor(ui::kCenter).FillWidth(0.8f).Padding({0, kHaloSize + kGap, 0, 0});
  const render::BoxStyle glow{.color = palette::kPaper.WithAlpha(0.6f), .corners = render::kRound};
  auto& halo = ui::Add<ui::Box>(notice, "Halo", glow).Size(kHaloSize).Anchor(ui::kTop);
  auto& picture = Image(halo.TakesTouches(false), std::move(symbol), kHaloSize * 0.7f);
  picture.ink = palette::kViolet;
  Bobs(picture, 4);
  return notice;
}

}  // namespace art
