/*
 * Selects a button and grows it to 1.1 over a quarter second, or deselects it and brings it back
 * to 1.
 */
#include "puzzle/powers/tool_button.h"

#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace puzzle {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr auto kScaleTime = 0.25s;

}  // namespace

void ShowPressed(ui::Button& button, bool pressed) {
  button.SetSelected(pressed);
  motion::ScaleTo(button, engine::Vec3(pressed ? kPressedScale : 1), kScaleTime);
}

}  // namespace puzzle
