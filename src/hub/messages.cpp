// Messages from the server's operators and from other players, and the history of the latter.
#include "hub/main_app_impl.h"

namespace hub {
namespace {

using records::AdminMsgData;
using records::GameMessageStruct;

// An absent heading counts as an empty one, so a message with the text "Hi" and no heading gets no
// box.
bool ShouldDisplayAdminMessageBox(const AdminMsgData& message) {
  return !message.Message.empty() && !message.Heading.value_or("").empty();
}

}  // namespace

// Route queues a copy of the values, so the handlers run when the callback queue is worked off and
// not on the thread that raised the signal.
void MainApp::Impl::ConnectMessages() {
  Route(m_jabber.IncomingServerNotification, MSG_ADMIN_MESSAGE, &Impl::HandleAdminMessage);
  Route(m_jabber.MessageRecieved, MSG_MESSAGE_RECEIVED, &Impl::HandleMessageReceived);
}

// Listeners of the hub's event hear of every message, and before any display. A USER_ONLINE
// message goes to the toast port even without a heading, because its type is tested first. Another
// type that lacks a heading or text reaches the listeners alone.
void MainApp::Impl::HandleAdminMessage(const AdminMsgData& message) {
  hub.OnAdminMsgReceived.Raise(message);
  if (message.MsgTypeEnum == AdminMsgData::MessageType::USER_ONLINE) {
    Tell(&state::ToastPort::DisplayUserOnlineMessage, message);
  } else if (ShouldDisplayAdminMessageBox(message)) {
    Tell(&CanvasPort::ShowAdminMessage, message);
  }
}

// The delegate is an optional that is dereferenced unchecked, so it must have been created before
// the first call.
AppDelegate& MainApp::getAppDelegate() { return *impl_->m_appDelegate; }

void MainApp::Impl::HandleMessageReceived(const session::MessageEventArgs& message) {
  m_appDelegate->OnMessageReceived(message.jid, message.text, message.type, message.delayed);
}

// Empty text is dropped silently. Sending writes nothing to the chat history; that takes a call of
// addChatToDataBase.
void MainApp::SendMessage(const records::Jid& recipient, const std::string& text) {
  if (!text.empty()) impl_->m_jabber.SendMessage(recipient, text);
}

void MainApp::showNotification(const std::string& text) {
  if (getAppDelegate().friendsActivityNotificationKey)
    getAppDelegate().showMessageNotification(text);
}

// The bare address leaves out the resource, so "ann@host/phone" and "ann@host/tablet" share one
// history. Without a player there is no owner, and the history methods below then do nothing or
// return an empty list.
std::optional<std::string> MainApp::Impl::ChatOwner() const {
  const auto jid = UserJid();
  return jid ? std::optional(jid->BareJid().Str()) : std::nullopt;
}

void MainApp::addChatToDataBase(const std::string& sender, const std::string& receiver,
                                const std::string& player_name, records::GameMessageType type,
                                const std::string& message, bool read) {
  // The owner serves only as a check that there is a player; the row keeps sender and receiver as
  // passed.
  if (!impl_->ChatOwner()) return;
  GameMessageStruct item{.m_sender = sender,
                         .m_receiver = receiver,
                         .m_playerName = player_name,
                         .m_message = message,
                         .m_type = type,
                         .m_read = read};
  // The key must be filled in before the event is raised, since listeners get the item with it.
  // Only received messages raise the event; other types are stored quietly.
  item.m_key = impl_->m_databaseManager->AddChatItem(item);
  if (type == records::GameMessageType::RECEIVED_MSG) onChatDataBaseUpdated.Raise(item);
}

std::vector<GameMessageStruct> MainApp::getAllChatMessages(std::string_view friend_jid) {
  const auto owner = impl_->ChatOwner();
  if (!owner) return {};
  return impl_->m_databaseManager->GetMessages(*owner, friend_jid);
}

std::vector<GameMessageStruct> MainApp::getUnreadMessage() {
  const auto owner = impl_->ChatOwner();
  if (!owner) return {};
  return impl_->m_databaseManager->getUnreadMessage(*owner);
}

void MainApp::markMessagesFromFriendAsRead(std::string_view sender_jid) {
  if (const auto owner = impl_->ChatOwner())
    impl_->m_databaseManager->markMessagesAsRead(*owner, sender_jid);
}

void MainApp::markMessagesIdAsRead(std::string_view message_id) {
  if (const auto owner = impl_->ChatOwner())
    impl_->m_databaseManager->markMessagesIdAsRead(*owner, message_id);
}

void MainApp::markAllMessagesAsRead() {
  if (const auto owner = impl_->ChatOwner())
    impl_->m_databaseManager->markAllMessagesAsRead(*owner);
}

}  // namespace hub
