#pragma once

#include "engine/scene/node.h"

namespace ui {
class Toggle;
}

namespace shell {

// A switch of the settings screen. Its state is the preference that has its node's name.
class ToggleButton : public engine::Component {
 public:
  static constexpr std::string_view kPushNotificationSwitch = "PushNotificationButton";

  engine::Handle<ui::Toggle> SenderButton;

  // Flips it.
  void UpdateState();

 private:
  void OnStart() override;

  bool is_on_ = true;
};

}  // namespace shell
