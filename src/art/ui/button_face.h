// The part of a chunky control that moves: a glossy cap on a lip, holding the control's symbol and
// text. It follows the control's state by itself.
#pragma once

#include "art/ui/buttons.h"

namespace art {

class ButtonFace : public ui::Widget<ButtonFace> {
 public:
  // Gives `control` a face that fills it. `chosen` tells when the face is to be golden.
  static ButtonFace& Create(ui::Control& control, Tone tone, float radius, float lip,
                            std::function<bool()> chosen);
  // The same, as a row of `symbol`, if there is one, and `text`; it also sizes the control.
  static ButtonFace& WithText(ui::Control& control, std::string text, Tone tone, Symbol symbol,
                              ButtonSize size, std::function<bool()> chosen);

  void AddSymbol(Symbol symbol, float size);
  ui::Label& AddText(std::string text, float size);
  void SetTone(Tone tone);

  float ContentWidth() const override { return wished_width_; }
  void Draw(render::DrawList& list, const ui::Area& area) const override;

 private:
  void Restyle();
  void Recolor();
  void Sink(float depth);
  void DrawIconShadow(render::DrawList& list, ui::Color color) const;

  engine::Handle<ui::Control> control_;
  engine::Handle<ui::Label> text_;
  std::function<bool()> chosen_;
  Tone tone_ = Tone::kPlain;
  Tone shown_tone_ = Tone::kPlain;
  float radius_ = 0;
  float lip_ = 0;
  float wished_width_ = 0;
  float sunk_ = 0;
  bool held_ = false;
  bool lit_ = false;
};

struct ButtonMetrics {
  float height;
  float lip;
  float text_size;
  float symbol_size;
  float usual_width;
};

ButtonMetrics MetricsOf(ButtonSize size);

}  // namespace art
