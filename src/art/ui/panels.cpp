/*
 * Builds the surfaces that screens are made of: dialogs, pages, cards, ribbons and toasts.
 * Dialogs, pages and ribbons put a look, an element that only draws, on the same node as the
 * widget that lays out the content. Dialog and Page also subscribe an empty click handler, so that
 * clicks on them do not bubble up to the panel. The builders fill in the handles of DialogCard and
 * PageBody, through which callers later reach the title, the bar and the root.
 */
#include "art/ui/panels.h"

#include <algorithm>

#include "art/ui/buttons.h"
#include "art/ui/effects.h"
#include "art/ui/layout.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"

namespace art {
namespace {

using engine::Node;
using engine::Rgb;
using render::BoxStyle;
using ui::Area;
using ui::Vec2;

constexpr float kRibbonHeight = 72;
constexpr float kRibbonLip = 6;
// How far the ribbon stands out above its card.
constexpr float kRibbonRise = 34;
constexpr float kCardFrame = 7;
constexpr float kTitleBarHeight = 88;

// The banner behind a title, with its two ends folded back.
class RibbonLook : public ui::Element {
 public:
  explicit RibbonLook(Tone tone) : shades_(ShadesOf(tone)) {}

  void Draw(render::DrawList& list, const Area& area) const override {
    constexpr float kTail = 30;
    constexpr float kTailDrop = 10;
    // Leaves 30 units at either side for the tails, and the lip's height at the bottom, because
    // DrawCandy draws the lip below the area it is given.
    const Area band{area.min + Vec2(kTail, kRibbonLip), area.max - Vec2(kTail, 0)};
    // Drawn first and at full width, so the band covers all but its ends. On a ribbon 72 high it
    // reaches from 2 to 56 while the band's face reaches from 6 to 72, which makes the tails look
    // lower and further back.
    list.AddBox({area.min + Vec2(0, 2), area.max - Vec2(0, kTailDrop + kRibbonLip)},
                {.color = Lerp(shades_.base, shades_.dark, 0.35f),
                 .bottom_color = Lerp(shades_.base, shades_.dark, 0.7f),
                 .corners = kSmallRadius + 4,
                 .border = 2,
                 .border_color = shades_.dark});
    DrawCandy(list, band, shades_, kRadius, kRibbonLip);
  }

 private:
  Shades shades_;
};

// A dialog's card: cream, in a thick coloured frame.
class CardLook : public ui::Element {
 public:
  // Taking touches makes a click on the card land there, where SwallowClicks can stop it, and not
  // on the backdrop.
  explicit CardLook(Tone tone) : shades_(ShadesOf(tone)) { takes_touches = true; }

  void Draw(render::DrawList& list, const Area& area) const override {
    constexpr float kLip = 8;
    // Only the foot of the lip shows, and large shapes are dear without a graphics card.
    list.AddBox({area.min - Vec2(0, kLip), {area.max.x, area.min.y + 2 * kLargeRadius}},
                {.color = shades_.dark, .corners = kLargeRadius, .shadow = DropShadow(kLip)});
    // Covers the upper part of the lip's box, which is just tall enough for its rounded corners,
    // and so must be drawn after it.
    list.AddBox(area, {.color = palette::kCream,
                       .bottom_color = Rgb(0xFDEFE0),
                       .corners = kLargeRadius,
                       .border = kCardFrame,
                       .border_color = Lerp(shades_.light, shades_.base, 0.5f)});
  }

 private:
  Shades shades_;
};

// A page's pale sky, with a bank of clouds at its foot.
class PageLook : public ui::Element {
 public:
  explicit PageLook(Tone tone) : shades_(ShadesOf(tone)) { takes_touches = true; }

  void Draw(render::DrawList& list, const Area& area) const override {
    // The place across is a share of the page's width; radius and rise are in units, the rise
    // measured from the foot. A negative one sinks the centre: radius 80 at -30 shows a hump 50
    // high.
    struct Puff {
      float across;
      float radius;
      float rise;
    };
    static constexpr Puff kPuffs[] = {{0, 130, 30},     {0.13f, 95, -5},  {0.25f, 80, -30},
                                      {0.36f, 70, -40}, {0.66f, 70, -38}, {0.77f, 90, -25},
                                      {0.89f, 100, 5},  {1, 125, 50}};
    list.AddBox(
        area, {.color = Lerp(shades_.light, Rgb(0xDDEBFF), 0.72f), .bottom_color = Rgb(0xFBE3EC)});
    for (const Puff& puff : kPuffs) {
      const Vec2 center = area.min + Vec2(puff.across * area.Size().x, puff.rise);
      list.AddBox(Area::Around(center, Vec2(2 * puff.radius)),
                  {.color = Rgb(0xFFF3F4), .corners = render::kRound});
    }
  }

 private:
  Shades shades_;
};

// Bubbling ends at a node that has a subscriber, even one that does nothing.
void SwallowClicks(Node& node) {
  ui::PointerEvents::Of(node).Clicked.Subscribe([] {}).Detach();
}

ui::Box& PaddedColumn(Node& parent, const char* name, BoxStyle style) {
  auto& box = ui::Add<ui::Box>(parent, name, style).Padding(kScreenMargin);
  // Overrides the start alignment that AsColumn sets.
  AsColumn(box).Justify(ui::Align::kCenter);
  return box;
}

}  // namespace

ui::Button& DialogCard::CloseButton() {
  // Made on the first call only; later calls return the same button.
  if (!close_) close_ = CornerCross(node(), "Close");
  return *close_;
}

DialogCard& DialogCard::PassClicksOn() {
  // Removes every subscriber on the card, not just the empty one from Dialog, so it belongs before
  // any handler of the caller's own.
  ui::PointerEvents::Of(node()).Clicked.Clear();
  return *this;
}

// The content is there by now, and must not cover the trimmings.
void DialogCard::OnStart() {
  // The title must be set by now, as Dialog does. The cross moves after it and so ends up on top
  // of the ribbon too.
  title->node().MoveToLast();
  if (close_) close_->node().MoveToLast();
}

ui::Box& Backdrop(Node& parent) {
  auto& backdrop = ui::Add<ui::Box>(parent, "Backdrop", BoxStyle{.color = Rgb(0x26145E, 0.66f)});
  FadesIn(backdrop);
  return backdrop.Anchor(ui::kCenter).Fill();
}

DialogCard& Dialog(Node& parent, std::string title, float width, Tone tone) {
  // The top padding leaves room for the part of the ribbon above the card, and 12 units more.
  ui::Box& backdrop = Backdrop(parent).Padding({kWideGap, kRibbonRise + 12, kWideGap, 22});
  auto& card = ui::Add<DialogCard>(backdrop, "Card").Width(width);
  card.node().Add<CardLook>(tone);
  // The ribbon hangs 72 - 34 = 38 units into the card, so the content starts that far down plus a
  // margin.
  AsColumn(card, kScreenMargin).Padding({36, kRibbonHeight - kRibbonRise + kScreenMargin, 36, 30});
  card.root = backdrop.node();
  // The ribbon grows with its words between two limits: on a card 600 wide from 360 to 490, on one
  // of 800 from 420 to 690.
  card.title = Ribbon(card, std::move(title), tone)
                   .Anchor(ui::kTop)
                   .Offset(0, kRibbonRise)
                   .MinWidth(std::min(width * 0.6f, 420.f))
                   .MaxWidth(width - 110);
  SwallowClicks(card);
  PopsIn(card);
  return card;
}

ui::Button& CornerCross(Node& card, std::string name) {
  auto& cross = IconButton(card, std::move(name), Icon::kClose, Tone::kDanger, ButtonSize::kSmall);
  // The offset pushes the cross a little out over the corner.
  cross.Anchor(ui::kTopRight).Offset(12, 14).node().SetScale(1.1f);
  return cross;
}

PageBody& Page(Node& parent, std::string title, Tone tone) {
  const Shades shades = ShadesOf(tone);
  ui::Rect& root = Column(parent, 0).Named("Page").Anchor(ui::kCenter).Fill();
  root.node().Add<PageLook>(tone);
  // Works together with PageLook, which takes the touches that no child has taken.
  SwallowClicks(root);

  BoxStyle bar_style = Slab(shades.light, shades.dark, 0, 6);
  bar_style.bottom_color = shades.base;
  // Slab knows only one radius for all corners, so they are set afterwards: square above, round
  // below.
  bar_style.corners = {0, 0, kLargeRadius, kLargeRadius};
  auto& bar = ui::Add<ui::Box>(root, "TitleBar", bar_style).Height(kTitleBarHeight);
  bar.Flowing(ui::Flow::kRow).Gap(kScreenMargin).Padding({kWideGap, 0});

  auto& body = ui::Add<PageBody>(root, "Body").Grow();
  AsColumn(body).Padding({56, kGap, 56, kGap});
  // Only the body slides; the title bar stays in place.
  SlidesIn(body, {0, -28});
  body.root = root.node();
  body.back = IconButton(bar, "Back", Icon::kBack, Tone::kPlain).Size(64, 70);
  // Only as wide as its words, which leaves the rest of the bar free for a toast.
  body.title =
      ui::Add<ui::Label>(bar, "Title", std::move(title), TextOn(tone, kTitleSize + 2)).AlignLeft();
  // Order matters in the bar: back button, title, then this spacer, which pushes the row added
  // next to the right end.
  Spacer(bar);
  body.bar = Row(bar, kScreenMargin);
  return body;
}

ui::Box& Card(Node& parent) {
  return PaddedColumn(parent, "Card", CardStyle(/*highlighted=*/false));
}

ui::Box& Well(Node& parent) {
  return PaddedColumn(parent, "Well",
                      {.color = Rgb(0xE6DCFA), .bottom_color = Rgb(0xF0E8FC), .corners = kRadius});
}

ui::Box& Glass(Node& parent) { return PaddedColumn(parent, "Glass", GlassStyle(kRadius + 4)); }

ui::Label& Ribbon(Node& parent, std::string text, Tone tone) {
  auto& ribbon = ui::Add<RibbonLook>(parent, "Title", tone);
  // Otherwise a column would stretch the ribbon to its full width; this way it is as wide as its
  // words and their padding.
  ribbon.rect().stretches = false;
  // The label shares the look's node, so its size is the ribbon's. The lip's height as bottom
  // padding centres the words on the face alone.
  return ribbon.node()
      .Add<ui::Label>(std::move(text), TextOn(tone, kTitleSize - 2))
      .Height(kRibbonHeight)
      .Padding({60, 0, 60, kRibbonLip});
}

ui::Box& Divider(Node& parent) {
  return ui::Add<ui::Box>(parent, "Divider", BoxStyle{.color = palette::kLine, .corners = 2})
      .Height(3)
      .FillWidth();
}

ui::Box& Toast(Node& parent) {
  BoxStyle style = GlassStyle(kLargeRadius);
  // Glass is translucent, but a toast must stay readable over anything, so it is made opaque.
  style.color.a = 1;
  style.border = 3;
  style.border_color = palette::kGold;  // It often lies on a backdrop as dark as itself.
  // Touches go through to whatever the toast covers.
  auto& toast = ui::Add<ui::Box>(parent, "Toast", style).TakesTouches(false);
  toast.Anchor(ui::kBottom).Margin(48).MinHeight(72).MaxWidth(kWideDialogWidth);
  PopsIn(toast);
  return toast.Flowing(ui::Flow::kRow).Gap(kGap).Padding({kLargeRadius, 12});
}

ui::Label& ToastText(Node& parent, std::string text) {
  return Body(parent, std::move(text)).Colored(palette::kPaper);
}

}  // namespace art
