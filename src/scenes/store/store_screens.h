// The store and the screens that go with it. Each builder fills an inactive full-screen panel and
// adds that panel's component.
#pragma once

#include "engine/scene/node.h"

namespace shell {
class SettingsController;
}

namespace scenes {

// Shared panels of the common canvas.
void BuildStore(engine::Node& panel);
void BuildProfile(engine::Node& panel);
void BuildStakePanel(engine::Node& panel);
void BuildWebView(engine::Node& panel);

// The menu's SettingPanel. The controller's SoundSettingPanel is the menu's SettingSubPanel.
shell::SettingsController& BuildSettings(engine::Node& panel);

}  // namespace scenes
