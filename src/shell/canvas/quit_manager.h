// The confirm dialog. It holds one question at a time and stops game time while it is open. The
// back key or a tap beside it closes it without an answer.
//
//   CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage("LOGOUT", text, on_answer);
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "shell/canvas/message_box_return_delegate.h"

namespace ui {
class Label;
}

namespace shell {

class QuitManager : public engine::Component {
 public:
  enum class QuitPopupType {
    Normal,     // The message, Yes and No.
    OutOfLife,  // The title alone, Buy and the video button.
  };

  engine::Handle<ui::Label> Title, Message;
  engine::Handle<engine::Node> YesNoButtons, BuyAndVideoButtons;
  // What the server is told when the data-migration question closes.
  bool MigrationResponse = false;

  void QuitGame(std::string message, MessageBoxReturnDelegate callback);
  void ShowCustomMessage(std::string title, std::string message, MessageBoxReturnDelegate callback,
                         QuitPopupType quitType = QuitPopupType::Normal);
  bool HasTitle(std::string_view title) const;

  // The buttons.
  void SetResultTrue();
  void SetResultFalse();
  void OnVideoButtonClick();

 private:
  void Open(std::string title, std::string message, MessageBoxReturnDelegate callback,
            QuitPopupType type);
  void Answer(bool answer);
  void Close();

  MessageBoxReturnDelegate callback_;
};

}  // namespace shell
