#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/jid.h"

namespace records {

// A user's presence.
struct Status {
  enum class Show { SHOW_NONE, SHOW_OFFLINE, SHOW_XA, SHOW_AWAY, SHOW_DND, SHOW_ONLINE, SHOW_CHAT };

  // `text` without white space or control characters at its ends, and each run inside as one space.
  static std::string TrimStatus(std::string_view text);

  // The availability in a word: "Offline", "Busy".
  std::string ShowStatus() const;
  // The status text, unless a chat program wrote it by itself.
  std::string QuietStatus() const;
  bool HasQuietStatus() const { return !QuietStatus().empty(); }
  // QuietStatus, or else ShowStatus.
  std::string ExplicitStatus() const;

  std::optional<Jid> jid;
  int Priority = 0;
  Show show = Show::SHOW_NONE;
  std::string status;
  std::string nick;
  std::string photo_hash;
  bool Available = false;
  int error_code = 0;
  std::string error_string;
  bool feedback_probation = false;
  bool know_capabilities = false;  // Whether the four flags below mean anything.
  bool phone_capability = false;
  bool video_capability = false;
  bool fileshare_capability = false;
  bool is_chat_service_client = false;
  std::string Version;
  std::string sent_time;
};

}  // namespace records
