#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "records/gender.h"

namespace records {

// One entry of the friend list as the server pushes it.
struct FriendInfo {
  std::string name_;
  std::string fbId_;      // The user id.
  std::string jabberId_;  // The chat id.
  std::string vcardhash_;
  std::string Status;  // Presence.
  records::Gender Gender = records::Gender::Unknown;
  std::int64_t Money = 0;
  int TotalLevelPlayed = 0;
  int TotalLevelCleared = 0;
  int TotalCommunityLevelPlayed = 0;
  int TotalCommunityLevelCleared = 0;
  int TotalLevelCreated = 0;
  int TotalLevelShared = 0;
  int TotalChallengeAccepted = 0;
  int CurrentWorld = 0;
  int CurrentLevel = 0;

  void SetMoney(std::int64_t money) { Money = money; }
  void SetMoney(std::string_view text) { Money = base::ParseInt64(text).value_or(0); }
};

}  // namespace records
