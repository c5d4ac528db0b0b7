/*
 * Puts a ui::Button on a node and adds whatever draws it: a ButtonFace for solid buttons, a
 * TabLook for tabs, a bare heading for links. The text kinds all end in TextButton. The selected
 * look follows the button's own state: a face is handed a function that reads Selected, and a
 * TabLook restyles itself on LookChanged. MatchTileCaptions measures finished widths, so it has to
 * run once the tiles are laid out.
 */
#include "art/ui/buttons.h"

#include <algorithm>

#include "art/ui/button_face.h"
#include "art/ui/indicators.h"
#include "art/ui/layout.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"
#include "engine/motion/tween.h"

namespace art {
namespace {

using engine::Node;

constexpr float kTileSize = 100;
constexpr float kTileSymbolSize = 68;
constexpr float kTileCaptionSize = 19;
// Of the tile's width: a caption's room, and what matched ones fill, clear of the round corners.
constexpr float kTileCaptionShare = 0.88f;
constexpr float kMatchedCaptionShare = 0.78f;
constexpr float kTabHeight = 54;
constexpr float kTabTextSize = 24;
constexpr float kTabSymbolSize = 38;
constexpr float kTabLip = 4;

// The function keeps a reference and asks anew at each call, so it must not be called once the
// button is gone.
std::function<bool()> IsSelected(ui::Button& button) {
  return [&button] { return button.Selected(); };
}

// A golden cap under the open tab, and a hint of one under the pointer.
class TabLook : public ui::Element {
 public:
  TabLook(ui::Button& tab, float sides) : tab_(tab), sides_(sides) {}

  // Needs the tab's label to be set already; the image may be missing.
  void Restyle() {
    const render::TextStyle plain = TextOn(Tone::kBrand, kTabTextSize);
    tab_.label->style = tab_.Selected() ? TextOn(Tone::kGold, kTabTextSize) : plain;
    // The plain text's outline takes room that the chosen tab's text has not, and a tab that
    // changed its width would move the whole bar.
    const float side = sides_ + plain.outline - tab_.label->style.outline;
    // With sides of 20, and outlines of 3 when plain and 0 when chosen, a plain tab gets 20 and
    // the chosen one 23, which evens out their widths.
    tab_.Padding({side, 0, side, kTabLip});
    if (tab_.image) tab_.image->ink = tab_.label->style.color;
    node().opacity = tab_.Interactable() ? 1 : 0.5f;
  }

  void Draw(render::DrawList& list, const ui::Area& area) const override {
    if (tab_.Selected()) {
      DrawCandy(list, {area.min + ui::Vec2(0, kTabLip), area.max}, ShadesOf(Tone::kGold), kRadius,
                kTabLip);
    } else if (tab_.Hovered()) {
      list.AddBox(area, {.color = engine::kWhite.WithAlpha(tab_.Held() ? 0.25f : 0.12f),
                         .corners = kRadius});
    }
  }

 private:
  ui::Button& tab_;  // On the same node.
  float sides_;
};

}  // namespace

ui::Button& TextButton(Node& parent, std::string text, Tone tone, Symbol symbol, ButtonSize size) {
  auto& button = ui::Add<ui::Button>(parent, text);
  ButtonFace::WithText(button, std::move(text), tone, std::move(symbol), size, IsSelected(button));
  return button;
}

ui::Button& PrimaryButton(Node& parent, std::string text, Symbol symbol) {
  return TextButton(parent, std::move(text), Tone::kPrimary, std::move(symbol));
}

ui::Button& SecondaryButton(Node& parent, std::string text, Symbol symbol) {
  return TextButton(parent, std::move(text), Tone::kSecondary, std::move(symbol));
}

ui::Button& DangerButton(Node& parent, std::string text, Symbol symbol) {
  return TextButton(parent, std::move(text), Tone::kDanger, std::move(symbol));
}

ui::Button& SmallButton(Node& parent, std::string text, Tone tone, Symbol symbol) {
  return TextButton(parent, std::move(text), tone, std::move(symbol), ButtonSize::kSmall);
}

ui::Button& PriceButton(Node& parent, std::string name, std::string price, ButtonSize size) {
  // The node would otherwise be named for the price, which may be empty.
  return TextButton(parent, std::move(price), Tone::kPrimary, Picture::kGem, size)
      .Named(std::move(name));
}

ui::Button& IconButton(Node& parent, std::string name, Symbol symbol, Tone tone, ButtonSize size) {
  const ButtonMetrics metrics = MetricsOf(size);
  auto& button = ui::Add<ui::Button>(parent, std::move(name));
  // Taller than wide by the lip: the part above the lip is square, and the unlimited radius makes
  // a circle of it.
  button.Size(metrics.height, metrics.height + metrics.lip);
  ButtonFace::Create(button, tone, ui::kUnlimited, metrics.lip, IsSelected(button))
      .AddSymbol(std::move(symbol), metrics.symbol_size * 1.1f);
  return button;
}

ui::Button& TileButton(Node& parent, std::string name, Symbol symbol, std::string caption,
                       Tone tone) {
  auto& button = ui::Add<ui::Button>(parent, std::move(name)).Size(kTileSize);
  auto& face = ButtonFace::Create(button, tone, kRadius + 4, MetricsOf(ButtonSize::kMedium).lip,
                                  IsSelected(button));
  face.AddSymbol(std::move(symbol), kTileSymbolSize);
  // It keeps its proportions when the tile is given another size.
  const float share = caption.empty() ? 0.8f : 0.66f;
  // On a tile of 100 the symbol is 80 wide alone and 66 with a caption.
  button.image->FillWidth(share).FillHeight(share);
  if (!caption.empty()) {
    button.image->Offset(0, kTileCaptionSize * 0.55f);
    face.AddText(std::move(caption), kTileCaptionSize)
        .Anchor(ui::kBottom)
        .FillWidth(kTileCaptionShare)
        .Offset(0, 4);
  }
  return button;
}

void MatchTileCaptions(Node& row) {
  std::vector<ui::Label*> captions;
  float size = kTileCaptionSize;
  for (const auto& child : row.Children()) {
    const auto* tile = child->Find<ui::Button>();
    // A width of 0, as before layout, would bring the common size down to 0 for the whole row.
    if (!tile || !tile->label || tile->rect().size.x <= 0) continue;
    ui::Label& caption = *tile->label;
    const float room = tile->rect().size.x * kMatchedCaptionShare;
    // Takes a caption's width to grow in step with its size. On a tile of 100 the room is 78, so a
    // caption 104 wide at size 19 gives 19 * 78 / 104 = 14.25, while one 60 wide gives 24.7 and
    // leaves the 19. The floor of 1 keeps an empty caption from dividing by 0.
    size = std::min(size, caption.style.size * room / std::max(caption.ContentWidth(), 1.f));
    captions.push_back(&caption);
  }
  for (ui::Label* caption : captions) caption->FontSize(size);
}

ui::Button& LinkButton(Node& parent, std::string text) {
  ui::Label& label = Heading(parent, text)
                         .Named(text)
                         .FontSize(kBodySize - 2)
                         .Colored(ShadesOf(Tone::kSecondary).dark)
                         .Padding({kGap, kTightGap});
  ui::Button& button = Tappable(label);
  button.label = label;
  return button;
}

ui::Button& Tappable(Node& node) {
  auto& button = node.Add<ui::Button>();
  const auto squeeze = [&button, held = false]() mutable {
    // Goes on only when Held differs from the last call; the exchange stores the new state as it
    // compares.
    if (std::exchange(held, button.Held()) == button.Held()) return;
    // A wide row gives as little, in units, as a small picture.
    constexpr float kGive = 6;
    // A row 300 wide gives 6 / 300 and shrinks to 0.98; a picture 40 wide gives 6 / 60 and shrinks
    // to 0.9, the furthest possible. The width is read at the press, as it may not be known when
    // the button is made.
    const float give = kGive / std::max(button.rect().placed().size.x, 10 * kGive);
    motion::ScaleTo(button, engine::Vec3(held ? 1 - give : 1), 0.15s,
                    {.timeline = engine::Timeline::kReal});
  };
  button.LookChanged.Subscribe(squeeze).Detach();
  return button;
}

void SetTone(ui::Button& button, Tone tone) {
  // A button with no ButtonFace below it, such as a plain link, is left as it is.
  if (auto* face = button.node().FindBelow<ButtonFace>()) face->SetTone(tone);
}

ui::Rect& TabBar(Node& parent) {
  constexpr float kInset = 6;
  const Shades shades = ShadesOf(Tone::kBrand);
  ui::Rect& bar = Row(parent, kInset).Named("Tabs").Padding(kInset);
  // 54 + 2 * 6 = 66, so a tab has the inset above and below it.
  bar.Height(kTabHeight + 2 * kInset).stretches = false;
  bar.node().Add<ui::Box>(render::BoxStyle{.color = shades.dark,
                                           .bottom_color = Lerp(shades.dark, shades.base, 0.45f),
                                           .corners = kRadius + kInset});
  return bar;
}

ui::Button& Tab(Node& bar, std::string text, Symbol symbol, float sides) {
  auto& tab = ui::Add<ui::Button>(bar, text).Height(kTabHeight).Grow();
  tab.Flowing(ui::Flow::kRow).Gap(kTightGap);
  if (symbol) tab.image = Image(tab, std::move(symbol), kTabSymbolSize);
  tab.label = ui::Add<ui::Label>(tab, "Label", std::move(text));
  auto& look = tab.node().Add<TabLook>(tab, sides);
  // The subscription tells only of later changes, so the first look is set by hand, after the
  // label and image that it reads.
  look.Restyle();
  ui::Connect(tab.LookChanged, look, &TabLook::Restyle);
  return tab;
}

void SelectTab(ui::Button& tab) {
  // The tab must already have a parent. Any direct child of it with a Button is taken for a tab
  // and deselected.
  for (const auto& sibling : tab.node().Parent()->Children()) {
    if (auto* button = sibling->Find<ui::Button>()) button->SetSelected(button == &tab);
  }
}

}  // namespace art
