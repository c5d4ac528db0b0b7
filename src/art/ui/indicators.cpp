#include "art/ui/indicators.h"

#include <algorithm>
#include <cmath>

#include "art/ui/surfaces.h"
#include "art/ui/text.h"

namespace art {
namespace {

using engine::Node;
using render::BoxStyle;
using ui::Area;
using ui::Vec2;

// How far through a cycle of `period` seconds the real time is, from 0 to 1.
float Phase(double period) {
  return static_cast<float>(std::fmod(engine::Time().real_now / period, 1));
}

// An arc that chases round a ring, stretching and catching up.
class RingSpinnerLook : public ui::Element {
 public:
  void Draw(render::DrawList& list, const Area& area) const override {
    const float thickness = area.Size().x * 0.16f;
    const float sweep = 0.36f + 0.2f * std::sin(Phase(1.7) * 2 * engine::kPi);
    const float start = Phase(0.95) - sweep / 2;
    BoxStyle ring{.color = engine::kClear, .corners = render::kRound, .border = thickness};
    ring.border_color = palette::kViolet.WithAlpha(0.3f);
    list.AddBox(area, ring);
    ring.border_color = palette::kGold;
    ring.fill = {.amount = sweep, .start = 360 * start};
    list.AddBox(area, ring);
    for (const float end : {start, start + sweep}) {
      const float angle = end * 2 * engine::kPi;
      const Vec2 tip = Vec2(std::sin(angle), std::cos(angle)) * (area.Size().x - thickness) / 2.f;
      list.AddBox(Area::Around(tip, Vec2(thickness)),
                  {.color = palette::kGold, .corners = render::kRound});
    }
  }
};

// Three beads that hop one after the other.
class DotSpinnerLook : public ui::Element {
 public:
  void Draw(render::DrawList& list, const Area& area) const override {
    const float size = area.Size().y / 2;
    float place = 0;
    for (const Tone tone : {Tone::kPink, Tone::kGold, Tone::kSecondary}) {
      const float hop = std::max(std::sin((Phase(0.9) - place * 0.3f) * 2 * engine::kPi), 0.f);
      const Vec2 corner = area.min + (area.Size() - size) * Vec2(place, hop);
      const Shades shades = ShadesOf(tone);
      list.AddBox({corner, corner + size},
                  {.color = shades.light, .bottom_color = shades.base, .corners = render::kRound});
      place += 0.5f;
    }
  }
};

// Both of these put a box behind the node's own picture or text.

ui::Image& Framed(Node& parent, const char* name, BoxStyle frame, float inset, ui::Sprite sprite) {
  auto& box = ui::Add<ui::Box>(parent, name, frame).TakesTouches(false).Padding(inset);
  auto& image = box.node().Add<ui::Image>(std::move(sprite)).TakesTouches(false);
  image.fit = ui::Image::Fit::kCover;
  image.corners = frame.corners.top_left - inset;
  return image;
}

ui::Label& Tag(Node& parent, const char* name, BoxStyle back, std::string text,
               render::TextStyle style) {
  auto& box = ui::Add<ui::Box>(parent, name, back).TakesTouches(false);
  box.rect().stretches = false;
  return box.node().Add<ui::Label>(std::move(text), style);
}

// Keeps a bar's count off the end of its fill: in the empty part just past it, or at the end of
// the fill once the empty part is too short for it. An empty or a full bar has no end, and there it
// is centred. Either way it is white with a dark outline, which reads on the fill and on the
// trough.
class CountClearOfFill : public engine::Component {
 public:
  explicit CountClearOfFill(ui::Image& bar) : bar_(bar) {}

 private:
  static constexpr float kSpace = 8;

  void OnLateUpdate() override {
    ui::Label& count = node().Get<ui::Label>();
    const Area inside = bar_->rect().InnerArea();
    const float length = inside.Size().x;
    const float amount = engine::Clamp01(bar_->fill_amount);
    // The painted fill is never shorter than it is high.
    const float end = std::max(amount * length, inside.Size().y);
    count.Padding({});
    count.alignment.x = 0.5f;
    if (amount <= 0 || amount >= 1) return;
    // On a short bar it may fit on neither side, and then it goes where it shrinks the least.
    const float empty = length - end;
    if (empty >= count.ContentWidth() + 2 * kSpace || empty >= end) {
      count.AlignLeft().Padding({end + kSpace, 0, kSpace, 0});
    } else {
      count.AlignRight().Padding({kSpace, 0, empty + kSpace, 0});
    }
  }

  engine::Handle<ui::Image> bar_;
};

BoxStyle Bead(Tone tone) {
  const Shades shades = ShadesOf(tone);
  return {.color = Lerp(shades.light, shades.base, 0.4f),
          .bottom_color = shades.base,
          .corners = render::kRound};
}

}  // namespace

ui::Image& Image(Node& parent, Symbol symbol, float size) {
  auto& image = ui::Add<ui::Image>(parent, "Image", std::move(symbol));
  image.ink = palette::kInk;
  return image.Size(size).TakesTouches(false);
}

ui::Image& Avatar(Node& parent, float size) {
  const BoxStyle ring{.corners = render::kRound,
                      .border = std::max(size * 0.03f, 2.f),
                      .border_color = ShadesOf(Tone::kBrand).light};
  return Framed(parent, "Avatar", ring, 2.2f * ring.border, Symbol(Picture::kAvatar)).Size(size);
}

ui::Image& Thumbnail(Node& parent, float width, float height) {
  const BoxStyle frame{.color = engine::Rgb(0xCFE6FF),
                       .bottom_color = palette::kWell,
                       .corners = kSmallRadius + 2,
                       .border = 3,
                       .border_color = ShadesOf(Tone::kPlain).dark};
  return Framed(parent, "Thumbnail", frame, frame.border, {}).Size(width, height);
}

ui::Label& Counter(Node& parent, Symbol symbol, std::string text) {
  constexpr float kHeight = 46;
  constexpr float kSymbolSize = 58;
  constexpr float kOverhang = 14;
  ui::Label& counter =
      Tag(parent, "Counter", GlassStyle(kHeight / 2), std::move(text), {.size = kBodySize});
  counter.Height(kHeight).MinWidth(108).Margin({kOverhang, 0, 0, 0});
  counter.Padding({kSymbolSize - kOverhang + 4, 0, kGap, 0});
  const float size = symbol.monochrome ? kIconSize - 8 : kSymbolSize;
  const float offset = symbol.monochrome ? 12 : -kOverhang;
  Image(counter, std::move(symbol), size).Anchor(ui::kLeft).Offset(offset, 0).ink = palette::kPaper;
  return counter;
}

ui::Label& Amount(Node& parent, Symbol symbol, std::string text, float size) {
  const float symbol_size = size * 1.45f;
  ui::Label& amount = Heading(parent, std::move(text)).Named("Amount").FontSize(size).AlignLeft();
  amount.MinHeight(symbol_size).Padding({symbol_size + size / 4, 0, 0, 0}).rect().stretches = false;
  Image(amount, std::move(symbol), symbol_size).Anchor(ui::kLeft);
  return amount;
}

ui::Label& Pill(Node& parent, std::string text, Tone tone) {
  constexpr float kHeight = 38;
  return Tag(parent, "Pill", Bead(tone), std::move(text), TextOn(tone, kCaptionSize))
      .Height(kHeight)
      .MinWidth(kHeight)
      .Padding({10, 0});
}

ui::Label& Badge(Node& parent, std::string text, Tone tone) {
  constexpr float kSize = 38;
  BoxStyle bead = Bead(tone);
  bead.border = 3;
  bead.border_color = palette::kPaper;
  bead.shadow = DropShadow(2);
  return Tag(parent, "Badge", bead, std::move(text), TextOn(tone, kCaptionSize + 1))
      .Anchor(ui::kTopRight)
      .Offset(10, 10)
      .Height(kSize)
      .MinWidth(kSize)
      .Padding({9, 0});
}

ui::Image& ProgressBar(Node& parent, Tone tone) {
  const auto paint = [shades = ShadesOf(tone)](render::DrawList& list, Area area, ui::Color tint) {
    area.max.x = std::max(area.max.x, area.min.x + area.Size().y);
    list.AddBox(area, {.color = shades.light * tint,
                       .bottom_color = shades.base * tint,
                       .corners = render::kRound});
    // A thin gloss along the top, clear of the count written across the middle.
    const float height = area.Size().y;
    const Vec2 inset = height * Vec2(0.35f, 0.12f);
    list.AddBox({{area.min.x + inset.x, area.max.y - 0.3f * height}, area.max - inset},
                {.color = engine::kWhite.WithAlpha(0.35f), .corners = render::kRound});
  };
  const ui::Color dark = ShadesOf(Tone::kBrand).dark;
  // The rim sets it off from a night sky.
  const BoxStyle trough{.color = palette::kInk,
                        .bottom_color = dark,
                        .corners = render::kRound,
                        .border = 2,
                        .border_color = GlassStyle(0).border_color};
  return Framed(parent, "ProgressBar", trough, 4, {"bar", paint}).Height(32).MinWidth(160);
}

ui::Label& ProgressCount(ui::Image& bar, float size) {
  ui::Label& count = OutlinedText(bar, {}, size).Named("Count").Fill();
  count.node().Add<CountClearOfFill>(bar);
  return count;
}

ui::Image& RadialGauge(Node& parent, float size, Tone tone) {
  const BoxStyle dial{.corners = render::kRound,
                      .border = size * 0.16f,  // As wide as the ring that fills it.
                      .border_color = palette::kLine};
  ui::Image& gauge = Framed(parent, "Gauge", dial, 0, ui::Sprite::Asset("pictures/ring.svg"));
  gauge.fill_method = ui::Image::FillMethod::kRadial;
  gauge.tint = ShadesOf(tone).base;
  return gauge.Size(size);
}

void StarRow::SetLit(int count) {
  for (ui::Image* star : node().FindAllBelow<ui::Image>()) {
    star->SetSprite(Symbol(count-- > 0 ? Picture::kStar : Picture::kEmptyStar));
  }
}

StarRow& Stars(Node& parent, int count, float size) {
  auto& row = ui::Add<StarRow>(parent, "Stars").Flowing(ui::Flow::kRow).Gap(size / 16);
  for (int i = 0; i < count; ++i) Image(row, Picture::kStar, size);
  return row;
}

ui::Rect& Spinner(Node& parent, float size) {
  return ui::Add<RingSpinnerLook>(parent, "Spinner").rect().Size(size);
}

ui::Rect& DotSpinner(Node& parent, float size) {
  return ui::Add<DotSpinnerLook>(parent, "Spinner").rect().Size(4 * size, 2 * size);
}

}  // namespace art
