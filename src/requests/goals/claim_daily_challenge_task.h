/*
 * Claims a daily challenge by the same path as an achievement, under a namespace of its own. Of
 * the goal passed in, GoalClaim sends only the Title, so that must hold the name the server knows.
 */
#pragma once

#include <string>

#include "records/achievement_info.h"
#include "requests/goals/goal_fields.h"

namespace requests {

// Claims the reward of a daily challenge.
class ClaimDailyChallengeTask : public GoalClaim {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:claimdailychallenge",
      .id_prefix = "ClaimDailyChallenge",
      .default_error = kClaimFailed,
  };

  explicit ClaimDailyChallengeTask(xmpp::Task& parent) : GoalClaim(parent, kKind) {}

  BuildStatus ClaimDailyChallenge(const records::Jid& server,
                                  const records::AchievementInfo& goal) {
    return Claim(server, goal);
  }
};

}  // namespace requests
