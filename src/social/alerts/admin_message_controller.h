#pragma once

#include <string>

#include "engine/scene/component.h"
#include "records/admin_msg_data.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace social {

// The box in which the server speaks to the player. A new message replaces the one on show.
class AdminMessageController : public engine::Component {
 public:
  engine::Handle<ui::Label> Heading, Message;
  engine::Handle<ui::Button> OkButton;
  // While it is set, nothing closes the box.
  bool ShouldBlockGame = false;

  void DisplayAdminMessage(const records::AdminMsgData& data);

  void OnOkButton();
  void DailyReward() { OnOkButton(); }
  void HandleUrl(const records::AdminMsgData& data);
  static void OpenInGameUrl(const std::string& link);
  static void OpenOutGameUrl(const std::string& link);
};

}  // namespace social
