// The notices of the alerts screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "records/challenge_info.h"

namespace records {

enum class AlertType {
  ChallengeResult,
  ChallengeInProgress,
  GiveLife,   // A friend asks for a life.
  ClaimLife,  // A friend has sent lives.
  General,
  GamePromotion,
  InviteFriend,
  Offer,
  ServerDown,
};

constexpr auto NamesOf(AlertType) {
  using enum AlertType;
  return std::to_array<base::Named<AlertType>>({{ChallengeResult, "ChallengeResult"},
                                                {ChallengeInProgress, "ChallengeInProgress"},
                                                {GiveLife, "GiveLife"},
                                                {ClaimLife, "ClaimLife"},
                                                {General, "General"},
                                                {GamePromotion, "GamePromotion"},
                                                {InviteFriend, "InviteFriend"},
                                                {Offer, "Offer"},
                                                {ServerDown, "ServerDown"}});
}

struct Alert {
  AlertType Type = AlertType::ChallengeResult;
  std::string AlertId;  // With Type, the alert's identity.
  std::string FriendId;
  std::string Message;
  std::string DownloadLink;
  ChallengeResultType ResultType = ChallengeResultType::WIN;  // Of a ChallengeResult.
  int ClaimLifeCounter = 0;                                   // Lives left in a ClaimLife.
};

using AlertList = std::vector<std::shared_ptr<Alert>>;

}  // namespace records
