// Lives as they are bought, journalled and passed between friends.
#pragma once

#include <string>

#include "base/clock.h"
#include "base/enum_names.h"
#include "records/image_bytes.h"

namespace records {

enum class LifeType { RefillLife, IncreaseMaxLife };

constexpr auto NamesOf(LifeType) {
  using enum LifeType;
  return std::to_array<base::Named<LifeType>>(
      {{RefillLife, "RefillLife"}, {IncreaseMaxLife, "IncreaseMaxLife"}});
}

// An offer of the lives store.
struct LivesInfo {
  LifeType Type = LifeType::RefillLife;
  int Cost = 0;  // Gems.
  int Count = 0;
  ImageBytes SkuImage;
};

// One line of the life journal.
struct SyncState {
  base::WallTime TimeStamp;
  int CurrentLives = 0;
  int ChangedAmount = 0;  // Negative for lives spent.
  std::string Reason;
};

// A friend whom the player has asked for a life, or who has sent some.
struct AskForLifeFriend {
  std::string FriendId;
  double TimeRemaining = 0;  // Until the friend may be asked again.
  int ReceivedLives = 0;     // Waiting to be redeemed; in a request, how many to redeem.
  bool IsRedeemed = false;
};

// A friend who has asked the player for a life.
struct RequestedLifeFriend {
  std::string FriendId;
  double TimeRemaining = 0;
};

}  // namespace records
