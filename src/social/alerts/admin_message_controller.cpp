/*
 * Fills the message box and decides what its button does. DisplayAdminMessage stores the blocking
 * flag and wires the button to OnOkButton or, for a link message, to HandleUrl, which runs
 * OnOkButton itself before opening the link.
 */
#include "social/alerts/admin_message_controller.h"

#include "base/service.h"
#include "base/text.h"
#include "engine/ui/button.h"
#include "platform/links.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/links/deep_link.h"

namespace social {

using records::AdminMsgData;

void AdminMessageController::DisplayAdminMessage(const AdminMsgData& data) {
  ShouldBlockGame = data.ShouldBlockGame;
  Heading->SetText(base::InItsDirection(data.Heading.value_or("")));
  Message->SetText(base::InItsDirection(data.Message));
  // Listeners add up, so without this a tap would also run the handler of an earlier message.
  OkButton->RemoveAllListeners();
  if (data.MsgTypeEnum == AdminMsgData::MessageType::URL) {
    OkButton->OnClick(*this, &AdminMessageController::HandleUrl, data);
  } else {
    OkButton->OnClick(*this, &AdminMessageController::OnOkButton);
  }
}

void AdminMessageController::OnOkButton() {
  if (!ShouldBlockGame) shell::CommonCanvasManager::Instance().OnCloseButton(true);
}

void AdminMessageController::HandleUrl(const AdminMsgData& data) {
  // Closing first keeps the close from falling on a screen that the link brings up. A blocking
  // message stays open, but its link still opens.
  OnOkButton();
  if (data.UrlType == AdminMsgData::OpenUrlType::OUTGAME) OpenOutGameUrl(data.Url);
  if (data.UrlType == AdminMsgData::OpenUrlType::INGAME) OpenInGameUrl(data.Url);
}

void AdminMessageController::OpenInGameUrl(const std::string& link) {
  if (!link.empty()) shell::DeepLink::Instance().PerformDeepLinkOnUrl(link);
}

void AdminMessageController::OpenOutGameUrl(const std::string& link) {
  base::Use<platform::LinkOpener>().Open(link);
}

}  // namespace social
