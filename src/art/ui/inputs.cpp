/*
 * Builds toggles and a text field from the engine's widgets, and paints the toggles' state. A
 * ToggleLook sits on the toggle's node or on a child of it, eases a shown value towards the
 * toggle's own state in every late update, and hands that value to a plain painter function, so
 * that switch and checkbox share one animation. Choice has no such look: its button face asks the
 * toggle for its state through a callback. TextField puts its frame, labels and caret together,
 * then leaves handles to the labels and caret in the ui::TextInput.
 */
#include "art/ui/inputs.h"

#include <cmath>

#include "art/ui/button_face.h"
#include "art/ui/indicators.h"
#include "art/ui/surfaces.h"
#include "art/ui/text.h"

namespace art {
namespace {

using engine::Node;
using ui::Area;

constexpr ui::Vec2 kSwitchSize{96, 52};
constexpr float kCheckboxSize = 48;
constexpr ui::Vec2 kFieldSize{420, 68};
constexpr float kFieldBorder = 3;

// Draws a toggle at any point on its way from off (0) to on (1).
class ToggleLook : public ui::Element {
 public:
  using Painter = void (*)(render::DrawList& list, const Area& area, float on);

  ToggleLook(ui::Toggle& toggle, Painter painter) : toggle_(toggle), painter_(painter) {}

  void Draw(render::DrawList& list, const Area& area) const override {
    // Set before the painter runs, so that all its shapes dim alike; PaintCheckbox multiplies its
    // own fading on top.
    if (!toggle_->Interactable()) list.state.opacity /= 2;
    painter_(list, area, shown_);
  }

 private:
  static constexpr float kSpeed = 22;

  // The next late update then jumps straight to the toggle's state, so a look that appears does
  // not play a change nobody made.
  void OnEnable() override { just_shown_ = true; }

  void OnLateUpdate() override {
    // The share of the remaining distance that is left after this frame, which makes the speed
    // independent of the frame rate. At 1/60 s it is exp(-22/60), about 0.69; at 0 the lerp below
    // lands on the target at once.
    const float lag =
        std::exchange(just_shown_, false) ? 0 : std::exp(-kSpeed * engine::Time().real_delta);
    // Runs from the target back to the old value: turned on from 0 with a lag of 0.69, it shows
    // 0.31.
    shown_ = std::lerp(toggle_->IsOn() ? 1.f : 0.f, shown_, lag);
  }

  engine::Handle<ui::Toggle> toggle_;
  Painter painter_;
  float shown_ = 0;
  bool just_shown_ = true;
};

void PaintSwitch(render::DrawList& list, const Area& area, float on) {
  const Shades off_shades = ShadesOf(Tone::kMuted);
  const Shades on_shades = ShadesOf(Tone::kPrimary);
  list.AddBox(area, {.color = Lerp(off_shades.base, on_shades.base, on),
                     .bottom_color = Lerp(off_shades.light, on_shades.light, on),
                     .corners = render::kRound,
                     .border = 2,
                     .border_color = Lerp(off_shades.dark, on_shades.dark, on)});
  const float height = area.Size().y;
  // Half a height from either end keeps the knob inside the round caps: in an area of 96 by 52 its
  // centre goes from 26 to 70, and it is 39 across.
  const ui::Vec2 knob{std::lerp(area.min.x + height / 2, area.max.x - height / 2, on),
                      area.Center().y + 1};
  list.AddBox(Area::Around(knob, ui::Vec2(height - 13)),
              {.bottom_color = palette::kWell, .corners = render::kRound, .shadow = DropShadow(2)});
}

void PaintCheckbox(render::DrawList& list, const Area& area, float on) {
  const Shades shades = ShadesOf(Tone::kPrimary);
  list.AddBox(area, {.color = Lerp(palette::kWell, shades.light, on),
                     .bottom_color = Lerp(palette::kPaper, shades.base, on),
                     .corners = kSmallRadius,
                     .border = kFieldBorder,
                     .border_color = Lerp(ShadesOf(Tone::kPlain).dark, shades.dark, on)});
  // Leaves out a tick too faint to see; above that it fades with the box, at 0.25 opacity when
  // half on and disabled.
  if (on < 0.1f) return;
  list.state.opacity *= on;
  Symbol(Icon::kCheck).painter(list, area.Grown(-5), shades.ink);
}

}  // namespace

ui::Toggle& Switch(Node& parent, std::string name) {
  auto& toggle = ui::Add<ui::Toggle>(parent, std::move(name)).Size(kSwitchSize.x, kSwitchSize.y);
  toggle.node().Add<ToggleLook>(toggle, PaintSwitch);
  return toggle;
}

ui::Toggle& Checkbox(Node& parent, std::string name, std::string text) {
  auto& toggle = ui::Add<ui::Toggle>(parent, std::move(name)).Flowing(ui::Flow::kRow).Gap(12);
  // The look gets a child of its own, because the toggle's node is the row that also holds the
  // text. In Switch the look fills the toggle itself.
  ui::Add<ToggleLook>(toggle, "Box", toggle, PaintCheckbox).rect().Size(kCheckboxSize);
  if (!text.empty()) toggle.label = Body(toggle, std::move(text)).AlignLeft();
  return toggle;
}

ui::Toggle& Choice(Node& parent, std::string text, Symbol symbol) {
  // The text also names the node, so it is copied here and may be moved only in the next call.
  auto& toggle = ui::Add<ui::Toggle>(parent, text);
  ButtonFace::WithText(toggle, std::move(text), Tone::kPlain, std::move(symbol),
                       ButtonSize::kMedium, [&toggle] { return toggle.IsOn(); });
  return toggle;
}

ui::TextInput& TextField(Node& parent, std::string placeholder, Symbol symbol) {
  auto& field = ui::Add<ui::TextInput>(parent, "TextField").Height(kFieldSize.y);
  field.Flowing(ui::Flow::kRow).Gap(kTightGap).Padding({kScreenMargin, 0});
  const ui::Color idle_border = ShadesOf(Tone::kPlain).dark;
  auto& box = field.node().Add<ui::Box>(render::BoxStyle{.color = engine::Rgb(0xF7F2FC),
                                                         .bottom_color = palette::kPaper,
                                                         .corners = kRadius,
                                                         .border = kFieldBorder,
                                                         .border_color = idle_border});
  // Handles both events by asking for the focus anew, so Focused() must already be up to date when
  // either fires. The idle colour is captured by value, since the handler outlives this function.
  const auto light_up = [&field, &box, idle_border] {
    box.style.border_color = field.Focused() ? palette::kBlue : idle_border;
  };
  field.GotFocus.Subscribe(light_up).Detach();
  field.Blurred.Subscribe(light_up).Detach();

  if (symbol) Image(field, std::move(symbol), 34).ink = palette::kSoftInk;
  // Its width is only a wish, and does not follow what is typed.
  auto& line = ui::Add(field, "Line").Grow();
  // The nominal width less the padding at both ends, so that a field without a symbol wishes for
  // 420 in all.
  ui::Add(line, "Strut").Width(kFieldSize.x - 2 * kScreenMargin);
  // Both labels get the same anchor and width, so the placeholder lies exactly where the typed
  // text will.
  const auto add_text = [&line](std::string text) -> ui::Label& {
    return Body(line, std::move(text)).Wrapped(false).AlignLeft().Anchor(ui::kLeft).FillWidth();
  };
  field.placeholder =
      add_text(std::move(placeholder)).Named("Placeholder").Colored(engine::Rgb(0x9389B5));
  field.label = add_text({}).Named("Text");
  auto& caret = ui::Add<ui::Box>(*field.label, "Caret",
                                 render::BoxStyle{.color = palette::kBlue, .corners = 2});
  // Starts invisible by opacity, with its node active. As a child of the text's label it moves
  // along with it.
  caret.Anchor(ui::kLeft).Size(3, 34).node().opacity = 0;
  field.caret = caret.node();
  return field;
}

}  // namespace art
