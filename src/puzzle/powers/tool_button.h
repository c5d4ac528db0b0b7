#pragma once

namespace ui {
class Button;
}

namespace puzzle {

// The look of a button of the power bar, or of the editor's tool bar, while its tool is in hand.
void ShowPressed(ui::Button& button, bool pressed);

}  // namespace puzzle
