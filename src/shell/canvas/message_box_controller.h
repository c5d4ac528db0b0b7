// The box that shows toasts and other short messages. Screens normally go through
// NotificationQueueManager, which keeps messages from cutting each other short.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "shell/canvas/message_box_return_delegate.h"

namespace records {
struct AdminMsgData;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace shell {

class MessageBoxController : public engine::Component {
 public:
  // Display closes itself. The others are named for their buttons and close through the panel
  // stack; answering does not close them.
  enum class MessageType { Ok, OkCancel, Cancel, Yes, YesNo, Display };
  enum class MessageBoxAlertType { Warning, Info, Error };

  engine::Handle<ui::Label> Message;
  engine::Handle<engine::Node> AlertImageHolder;
  engine::Handle<ui::Image> AlertImage;
  engine::Handle<engine::Node> OkButton, CancelButton, YesButton, NoButton;
  engine::Seconds DisplayTime = 2.5s;

  bool returnValue = false;
  MessageType currentMessageType = MessageType::Ok;
  MessageBoxAlertType currentAlertType = MessageBoxAlertType::Info;

  // The box has no room for a title.
  void OpenMessageBox(MessageBoxAlertType alertType, std::string_view title, std::string message,
                      MessageType msgType, MessageBoxReturnDelegate callback);
  void ShowSuccessMessage(std::string_view title, std::string message);
  void ShowFailureMessage(std::string_view title, std::string message);
  // Shows nothing for somebody who is not a friend.
  void ShowUserIsOnlineMessage(const records::AdminMsgData& data);

  void SetResultTrue() { Answer(true); }
  void SetResultFalse() { Answer(false); }

 private:
  void OnDisable() override;

  void ShowButtons();
  void Answer(bool answer);
  engine::Routine CloseAfterDisplayTime();

  MessageBoxReturnDelegate callback_;
  engine::RoutineSlot closing_;
};

}  // namespace shell
