/*
 * Fills one reusable box with a text and the buttons for its type, then gives it one of two ways
 * to end. A toast takes no pointer events and hides itself after a wait, while a dialog takes them
 * and goes on the shared panel stack. The success, failure and online messages are all toasts
 * built on OpenMessageBox. Button presses come back through Answer to the callback of the latest
 * opening.
 */
#include "shell/canvas/message_box_controller.h"

#include "base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"

namespace shell {
namespace {

constexpr std::size_t kLongestName = 30;

}  // namespace

void MessageBoxController::OpenMessageBox(MessageBoxAlertType alertType, std::string_view,
                                          std::string message, MessageType msgType,
                                          MessageBoxReturnDelegate callback) {
  const bool closes_itself = msgType == MessageType::Display;
  currentAlertType = alertType;
  currentMessageType = msgType;
  // Replaces the callback of the message before, even if that one was never answered. Toasts pass
  // an empty one.
  callback_ = std::move(callback);
  // A toast with nothing to say would be a bare smudge on the screen.
  node().opacity = closes_itself && message.empty() ? 0 : 1;
  // Whether the game or its server wrote it, a sentence that names someone.
  Message->SetText(base::InItsDirection(message));
  AlertImageHolder->SetActive(false);
  ShowButtons();

  node().SetActive(true);
  ui::PointerEvents::Of(node()).SetEnabled(!closes_itself);
  if (closes_itself) {
    Restart(closing_, CloseAfterDisplayTime());
  } else {
    // A countdown left over from an earlier toast would otherwise hide this dialog while the
    // player is still reading it.
    closing_.Stop();
    CommonCanvasManager::Instance().PushObjectToStack(node());
  }
}

void MessageBoxController::ShowSuccessMessage(std::string_view title, std::string message) {
  OpenMessageBox(MessageBoxAlertType::Info, title, std::move(message), MessageType::Display, {});
}

void MessageBoxController::ShowFailureMessage(std::string_view title, std::string message) {
  OpenMessageBox(MessageBoxAlertType::Error, title, std::move(message), MessageType::Display, {});
}

void MessageBoxController::ShowUserIsOnlineMessage(const records::AdminMsgData& data) {
  if (!hub::MainApp::m_mainApp) return;
  const auto person = hub::Hub().FriendStore.GetFriendByJabberId(data.FbId);
  if (!person) return;

  // Any type other than USER_ONLINE reads as offline.
  const bool online = data.MsgTypeEnum == records::AdminMsgData::MessageType::USER_ONLINE;
  ShowSuccessMessage({}, base::Isolated(base::FirstCharacters(person->FriendName(), kLongestName)) +
                             (online ? " is online." : " is offline."));
  // Must follow ShowSuccessMessage, because OpenMessageBox hides the picture holder for each
  // message.
  AlertImageHolder->SetActive(true);

  const auto& picture = person->AvatarImage();
  CommonCanvasManager::Instance().ShowAvatar(*AlertImage, picture);
  hub::MainApp::PictureShown(*person);
  if (!picture || picture->empty()) RequestPicture(*person);
}

void MessageBoxController::OnDisable() { AlertImageHolder->SetActive(false); }

void MessageBoxController::ShowButtons() {
  using enum MessageType;
  const MessageType type = currentMessageType;
  // OkCancel shows Ok and Cancel, Yes shows the Yes button alone, and Display matches none of the
  // four lines.
  OkButton->SetActive(type == Ok || type == OkCancel);
  CancelButton->SetActive(type == Cancel || type == OkCancel);
  YesButton->SetActive(type == Yes || type == YesNo);
  NoButton->SetActive(type == YesNo);
}

void MessageBoxController::Answer(bool answer) {
  returnValue = answer;
  // Calls a copy. A callback may open another message, which assigns callback_ and would destroy
  // the function while it is still running.
  if (const auto callback = callback_) callback(answer);
}

engine::Routine MessageBoxController::CloseAfterDisplayTime() {
  co_await engine::Wait(DisplayTime);
  node().SetActive(false);
}

}  // namespace shell
