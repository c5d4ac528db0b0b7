// Chat messages: as they arrive, as the history keeps them, and the ready-made ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/signal.h"
#include "records/jid.h"

namespace records {

enum class MessageReceivedType {
  CHAT_MESSAGE,
  BOT_MESSAGE,
  GROUPCHAT_MESSAGE,
  SUBJECT_MESSAGE,
  SUBJECT_BODY_MESSAGE,
  CHAT_ERROR,
  BOT_ERROR,
};

enum class GameMessageType { TABLE_INFO_MSG, RECEIVED_MSG, SENT_MSG };

constexpr auto NamesOf(GameMessageType) {
  using enum GameMessageType;
  return std::to_array<base::Named<GameMessageType>>(
      {{TABLE_INFO_MSG, "TABLE_INFO_MSG"}, {RECEIVED_MSG, "RECEIVED_MSG"}, {SENT_MSG, "SENT_MSG"}});
}

// One message of the chat history.
struct GameMessageStruct {
  std::optional<Jid> m_tableId;
  std::string m_sender;      // A bare jid.
  std::string m_receiver;    // A bare jid.
  std::string m_playerName;  // The other party.
  std::string m_message;
  std::string m_time;
  bool m_self = false;
  GameMessageType m_type = GameMessageType::TABLE_INFO_MSG;
  bool m_isPrivate = false;
  bool m_read = false;
  std::string m_key;  // Its id in the history.

  const std::string& Message() const { return m_message; }
  const std::string& PlayerName() const { return m_playerName; }
  const std::string& Sender() const { return m_sender; }
};

// A predefined message.
class PDMMessage {
 public:
  PDMMessage(std::string message, bool is_user_defined, int id);

  const std::string& PdmMessage() const { return message_; }
  bool IsUserDefined() const { return is_user_defined_; }

  int PdmMessageId;
  base::Signal<PDMMessage, std::string_view> PropertyChanged;

 protected:
  // Both announce every write, whether or not the value is new.
  void SetPdmMessage(std::string message);
  void SetIsUserDefined(bool is_user_defined);

 private:
  void NotifyProperttChanged(std::string_view property) const;

  std::string message_;
  bool is_user_defined_ = false;
};

}  // namespace records
