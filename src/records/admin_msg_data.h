#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"

namespace records {

// A message for the player, from the server or from the game: shown in a box or as a toast.
struct AdminMsgData {
  enum class MessageType { DAILY_REWARD, DEFAULT, URL, USER_ONLINE, USER_OFFLINE };
  // Where Url opens: as a deep link, or outside the game.
  enum class OpenUrlType { NONE, INGAME, OUTGAME };

  std::string Message;
  std::optional<std::string> Heading;
  std::string FbId;  // The friend that a presence notice is about.
  MessageType MsgTypeEnum = MessageType::DAILY_REWARD;
  std::string Url;
  OpenUrlType UrlType = OpenUrlType::NONE;
  bool ShouldBlockGame = false;  // The box cannot be dismissed.
};

constexpr auto NamesOf(AdminMsgData::MessageType) {
  using enum AdminMsgData::MessageType;
  return std::to_array<base::Named<AdminMsgData::MessageType>>({{DAILY_REWARD, "DAILY_REWARD"},
                                                                {DEFAULT, "DEFAULT"},
                                                                {URL, "URL"},
                                                                {USER_ONLINE, "USER_ONLINE"},
                                                                {USER_OFFLINE, "USER_OFFLINE"}});
}

constexpr auto NamesOf(AdminMsgData::OpenUrlType) {
  using enum AdminMsgData::OpenUrlType;
  return std::to_array<base::Named<AdminMsgData::OpenUrlType>>(
      {{NONE, "NONE"}, {INGAME, "INGAME"}, {OUTGAME, "OUTGAME"}});
}

}  // namespace records
