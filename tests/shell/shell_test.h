// What the shell's tests share: the real game, and short ways to look into it.
#pragma once

#include <gmock/gmock.h>

#include "base/service.h"
#include "platform/preferences.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/parameters.h"
#include "support/game/game_driver.h"

namespace shell {

using records::MenuState;
using support::GameDriver;
using support::Network;

inline MenuState State() { return MenuController::GetCurrentMenuState(); }
inline MenuButtonController& Buttons() { return MenuButtonController::Instance(); }
inline CommonCanvasManager& Canvas() { return CommonCanvasManager::Instance(); }
inline platform::Preferences& Preferences() { return base::Use<platform::Preferences>(); }

// What the newest event of that name carried.
inline TextParameters Reported(const GameDriver& game, std::string_view name) {
  const auto& events = game.analytics.events;
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if (event->name == name) return event->parameters;
  }
  ADD_FAILURE() << "Nothing was reported as " << name;
  return {};
}

}  // namespace shell
