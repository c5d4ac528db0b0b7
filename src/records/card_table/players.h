// The people around a table: invitations to private tables, a seated player's profile and
// the table chat's block list.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/card_table/notifying.h"
#include "records/image_bytes.h"
#include "records/jid.h"

namespace records {

// An invitation to a private table, waiting for the player's answer.
class GameInvitationData : public Notifying<GameInvitationData> {
 public:
  explicit GameInvitationData(std::optional<Jid> table_id) { SetTableId(std::move(table_id)); }

  const std::optional<Jid>& TableId() const { return tableId_; }
  const std::optional<Jid>& Sender() const { return sender_; }
  const std::optional<std::string>& SenderName() const { return senderName_; }
  int64_t Time() const { return time_; }  // Seconds.
  int64_t BootValue() const { return bootValue_; }
  void SetTableId(std::optional<Jid> table_id) { Store(tableId_, std::move(table_id), "TableId"); }
  void SetSender(std::optional<Jid> sender) { Store(sender_, std::move(sender), "Sender"); }
  void SetSenderName(std::optional<std::string> name) {
    Store(senderName_, std::move(name), "SenderName");
  }
  void SetTime(int64_t time) { Store(time_, time, "Time"); }
  void SetBootValue(int64_t boot) { Store(bootValue_, boot, "BootValue"); }

  // One invitation a table: the same table, whatever the resource.
  bool Equals(const GameInvitationData& other) const {
    return this == &other || (tableId_ && other.tableId_ && tableId_->BareEquals(*other.tableId_));
  }
  bool operator==(const GameInvitationData& other) const { return Equals(other); }
  // Newer first: negative when this one is newer.
  int CompareTo(const GameInvitationData& other) const {
    return time_ > other.time_ ? -1 : time_ < other.time_ ? 1 : 0;
  }

 private:
  std::optional<Jid> tableId_;
  std::optional<Jid> sender_;  // The friend who invites.
  std::optional<std::string> senderName_;
  int64_t time_ = 0;
  int64_t bootValue_ = 0;
};

struct RequestInfoStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_sender;
  std::optional<std::string> m_name;
  std::optional<std::string> m_time;
  std::optional<std::string> m_pointValue;

  const std::optional<std::string>& getTableId() const { return m_tableId; }
  const std::optional<std::string>& getSender() const { return m_sender; }
  const std::optional<std::string>& getName() const { return m_name; }
  const std::optional<std::string>& getTime() const { return m_time; }
  const std::optional<std::string>& getPointValue() const { return m_pointValue; }
  void setTableId(std::optional<std::string> value) { m_tableId = std::move(value); }
  void setSender(std::optional<std::string> value) { m_sender = std::move(value); }
  void setName(std::optional<std::string> value) { m_name = std::move(value); }
  void setTime(std::optional<std::string> value) { m_time = std::move(value); }
  void setPointValue(std::optional<std::string> value) { m_pointValue = std::move(value); }
};

// One achievement in a seated player's profile.
struct Achievement {
  std::optional<std::string> aName;
  std::optional<std::string> aUrl;  // Its picture.
  std::optional<std::string> aDescription;
};

// A seated player's profile.
struct GetPlayerInfoTaskData {
  std::optional<Jid> tableId;  // Bare; on a failure, the table that was asked.
  std::optional<std::string> player;
  std::optional<std::string> money;
  std::optional<std::string> wins;
  std::optional<std::string> totalGames;
  std::optional<std::string> moneydiff;                  // Chips won or lost.
  std::optional<std::vector<Achievement>> achievements;  // Absent until the first one.
  std::optional<std::string> chatBlockStatus;            // "", "blocked" or "unblocked".
};

// A table player's picture, as it arrived.
struct PlayerAvatarData {
  std::optional<std::string> id;  // The player.
  ImageBytes image;
  std::optional<std::string> fileName;
};

// The outcome of blocking or unblocking a player's table chat.
struct GameChatActionStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_playerId;
  std::optional<std::string> m_action;  // "block" or "unblock".
  std::optional<std::string> m_error;   // "" on a failure.
};

}  // namespace records
