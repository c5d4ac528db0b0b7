// The menu half of the main scene: its camera, its canvas and one panel for each menu state.
//
// Each panel is an inactive node, made here and handed to its builder through the menu controller's
// field for it. WorldsPanel and CurrentMapPanel stand in the 3D scene; the others are layers that
// cover the canvas. The controller shows and hides them, so a back or close button is
//
//   page.back->OnClick(half.menu, &shell::MenuController::OnBackButtonClick);
//
// and a screen with tabs fills the controller's MenuTab array for it. Over both maps the header
// takes the top 110 units of the screen, and the home buttons the bottom 140. The canvas is drawn
// through the camera, and any other canvas must be too, or it covers this one whatever its order.
#pragma once

#include "engine/ui/canvas.h"
#include "shell/menu/callback_reference_manager.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"

namespace scenes {

struct MenuHalf {
  engine::Node& root;
  engine::Camera& camera;  // The main camera. Its node carries the menu's controllers.
  ui::Canvas& canvas;
  shell::MenuController& menu;
  shell::MenuButtonController& buttons;
  shell::CallbackReferenceManager& lists;
};

// Fills `root`, an inactive node, and returns the menu's camera.
engine::Camera& BuildMenuHalf(engine::Node& root);

void BuildLoginPanel(const MenuHalf& half);
void BuildHomeButtons(const MenuHalf& half);

}  // namespace scenes
