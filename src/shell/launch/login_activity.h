// The login panel. Half a second after it appears it starts the game offline or logs in as a guest;
// the hub then moves the menu on, which hides the panel.
#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace shell {

class LoginActivity : public engine::Component {
 public:
  engine::Handle<engine::Node> facebookButton, guestButton, LoggingImage, NetworkErrorPanel;
  engine::Handle<ui::Label> LoggingText;
  bool EnableLoginButtons = false;

  void LoginAsGuestClicked();
  void OnRetryButton();
  void OnCanelButton();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void OnNetworkStateChange(bool available);
  engine::Routine CheckLogin();
  engine::Routine DisplayMessage();

  engine::RoutineSlot checking_;
  engine::RoutineSlot texts_;
};

}  // namespace shell
