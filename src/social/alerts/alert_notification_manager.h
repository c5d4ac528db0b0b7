#pragma once

#include "engine/scene/component.h"

namespace ui {
class Label;
}

namespace social {

// The badge that counts the alerts which the player has not seen. A guest has none.
class AlertNotificationManager : public engine::Component {
 public:
  engine::Handle<ui::Label> NotificationCount;  // Its node is the whole badge.

  void CheckAlertCount();

 private:
  void OnEnable() override;
};

}  // namespace social
