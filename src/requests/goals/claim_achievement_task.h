/*
 * Supplies the namespace and texts for claiming an achievement and leaves the work to GoalClaim,
 * which sends the goal's Title as "name" and succeeds with the name in the reply.
 */
#pragma once

#include <string>

#include "records/achievement_info.h"
#include "requests/goals/goal_fields.h"

namespace requests {

// Claims the reward of an achievement.
class ClaimAchievementTask : public GoalClaim {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:claimachievement",
      .id_prefix = "ClaimAchievement",
      .default_error = kClaimFailed,
  };

  explicit ClaimAchievementTask(xmpp::Task& parent) : GoalClaim(parent, kKind) {}

  BuildStatus ClaimAchievement(const records::Jid& server, const records::AchievementInfo& goal) {
    return Claim(server, goal);
  }
};

}  // namespace requests
