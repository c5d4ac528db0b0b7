/*
 * Draws the moving cap of a button and keeps it in step with its control. A change of the
 * control's look runs Restyle, which settles the tone, the symbol's dimming and the hover light,
 * and starts Sink when the control is pressed or let go. Sink changes the depth over time, and
 * Draw reads that depth together with the tone and the light. The symbol and the label are also
 * handed to the control, which Restyle and Recolor rely on for the symbol.
 */
#include "art/ui/button_face.h"

#include <cmath>

#include "art/ui/indicators.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"
#include "engine/motion/tween.h"

namespace art {
namespace {

// Parts of a button's height.
constexpr float kRoundness = 0.32f;
constexpr float kSidePadding = 0.3f;

// Less than 1, so that a strip of lip is left under a pressed cap.
constexpr float kPressDepth = 0.75f;  // Of the lip.
constexpr float kHoverLightening = 0.14f;
constexpr float kDisabledSymbolOpacity = 0.7f;

}  // namespace

ButtonMetrics MetricsOf(ButtonSize size) {
  switch (size) {
    case ButtonSize::kSmall:
      return {.height = 54, .lip = 5, .text_size = 22, .symbol_size = 30, .usual_width = 108};
    case ButtonSize::kMedium:
      return {.height = 72, .lip = 6, .text_size = 29, .symbol_size = 40, .usual_width = 176};
    case ButtonSize::kLarge:
      // Leaves for the return below, which also serves a value that has no case here.
      break;
  }
  return {.height = 100, .lip = 8, .text_size = 40, .symbol_size = 58, .usual_width = 260};
}

ButtonFace& ButtonFace::Create(ui::Control& control, Tone tone, float radius, float lip,
                               std::function<bool()> chosen) {
  // The margin at the bottom keeps room for the lip within the control.
  auto& face = ui::Add<ButtonFace>(control, "Face").Fill().Margin({0, 0, 0, lip});
  face.control_ = control;
  // Restyle calls this without a check, so an empty function would throw there.
  face.chosen_ = std::move(chosen);
  // Both are set, so that a symbol or text added before the first Restyle gets the right colours.
  face.tone_ = face.shown_tone_ = tone;
  face.radius_ = radius;
  face.lip_ = lip;
  ui::Connect(control.LookChanged, face, &ButtonFace::Restyle);
  return face;
}

ButtonFace& ButtonFace::WithText(ui::Control& control, std::string text, Tone tone, Symbol symbol,
                                 ButtonSize size, std::function<bool()> chosen) {
  const ButtonMetrics metrics = MetricsOf(size);
  control.rect().Height(metrics.height);
  auto& face = Create(control, tone, metrics.height * kRoundness, metrics.lip, std::move(chosen));
  // Set before the wished width, which subtracts it: a large button has 30 on either side, leaving
  // 200 of its 260 for the content.
  face.Flowing(ui::Flow::kRow).Gap(kTightGap).Padding({metrics.height * kSidePadding, 0});
  // The usual width is a wish and no limit, so that a narrow card can still squeeze the button.
  face.wished_width_ = metrics.usual_width - face.rect().padding.Total().x;
  // The symbol is added first to stand before the text in the row.
  if (symbol) face.AddSymbol(std::move(symbol), metrics.symbol_size);
  face.AddText(std::move(text), metrics.text_size);
  return face;
}

void ButtonFace::AddSymbol(Symbol symbol, float size) {
  // An icon has a margin of its own, which a picture lacks.
  constexpr float kPictureScale = 1.12f;
  // Has to be read before the symbol is moved from. A picture in a large button grows from 58 to
  // about 65.
  if (!symbol.monochrome) size *= kPictureScale;
  control_->image = Image(node(), std::move(symbol), size);
  Recolor();
}

ui::Label& ButtonFace::AddText(std::string text, float size) {
  control_->label = text_ =
      ui::Add<ui::Label>(node(), "Label", std::move(text), TextOn(shown_tone_, size));
  return *text_;
}

void ButtonFace::SetTone(Tone tone) {
  tone_ = tone;
  Restyle();
}

// Being disabled wins over being chosen, and being chosen over the face's own tone. `chosen_`
// isn't asked while the control is disabled.
void ButtonFace::Restyle() {
  const bool usable = control_->Interactable();
  const Tone tone = !usable ? Tone::kMuted : chosen_() ? Tone::kGold : tone_;
  // The exchange stores the new tone and yields the old one, so colours are set again only on a
  // change.
  if (std::exchange(shown_tone_, tone) != tone) Recolor();
  if (control_->image) {
    const ui::Color dimming = engine::kWhite.WithAlpha(usable ? 1 : kDisabledSymbolOpacity);
    control_->image->tint = control_->Tint() * dimming;
  }
  lit_ = usable && control_->Hovered() && !control_->Held();
  const bool held = usable && control_->Held();
  // Likewise, a change of look that leaves the press as it was, such as hovering, doesn't restart
  // the movement.
  if (std::exchange(held_, held) != held) Sink(held ? 1 : 0);
}

void ButtonFace::Recolor() {
  // The text keeps its size. A face may have no text or no symbol, hence the checks.
  if (text_) text_->style = TextOn(shown_tone_, text_->style.size);
  if (control_->image) control_->image->ink = ShadesOf(shown_tone_).ink;
}

void ButtonFace::Sink(float depth) {
  // Starts from the present depth, so a release halfway through a press doesn't make the cap jump.
  const auto apply = [this, depth, from = sunk_](float t) {
    sunk_ = std::lerp(from, depth, t);
    Offset(0, -sunk_ * kPressDepth * lip_)
        .node()
        .SetScale({1 + 0.02f * sunk_, 1 - 0.04f * sunk_, 1});
  };
  const bool down = depth > 0;
  // Down is quick and up is slow and springy. The elastic ease overshoots, so the depth goes below
  // 0 for a moment and the cap rises past its rest.
  motion::Tween(node(), "sink", down ? 0.05s : 0.45s, apply,
                {.ease = down ? motion::Ease::kOutQuad : motion::Ease::kOutElastic,
                 .timeline = engine::Timeline::kReal});
}

void ButtonFace::Draw(render::DrawList& list, const ui::Area& area) const {
  Shades shades = ShadesOf(shown_tone_);
  if (lit_) {
    shades.light = Lerp(shades.light, engine::kWhite, kHoverLightening);
    shades.base = Lerp(shades.base, engine::kWhite, kHoverLightening);
  }
  // The lip shrinks by as much as the cap sinks, so its lower edge stays put: with a lip of 8, a
  // full press moves the cap by 6 and leaves 2.
  DrawCandy(list, area, shades, radius_, lip_ * (1 - sunk_ * kPressDepth), control_->Tint());
  if (shades.ink == palette::kPaper) DrawIconShadow(list, shades.dark);
}

// Gives a white icon the same footing as outlined text.
void ButtonFace::DrawIconShadow(render::DrawList& list, ui::Color color) const {
  constexpr float kDrop = 0.065f;
  const ui::Image* icon = control_->image.get();
  if (!icon || !icon->Running() || !icon->sprite.monochrome || !icon->sprite.painter) return;
  const ui::Area area = icon->rect().InnerArea();
  // The face draws this itself, so it has to switch to the icon's own transform first.
  list.state.transform = icon->rect().placed().to_screen;
  // The drop is a part of the icon's height, about 3.8 for 58. Multiplying by the tint lets the
  // shadow fade with a disabled icon.
  icon->sprite.painter(list, area.Moved({0, -kDrop * area.Size().y}), color * icon->tint);
}

}  // namespace art
