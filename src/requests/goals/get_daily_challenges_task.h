/*
 * Asks for the daily challenges and succeeds with one goal for each "daily_challenge" element.
 * ReadGoal does all the reading, so the Google values of these goals keep their defaults.
 */
#pragma once

#include "records/achievement_info.h"
#include "requests/goals/goal_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches today's daily challenges.
class GetDailyChallengesTask : public Request<records::AchievementList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getdailychallenges",
      .id_prefix = "GetDailyChallenges",
      .default_error = kSaveFailed,
      .iq_type = "get",
  };

  explicit GetDailyChallengesTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetDailyChallenges(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    records::AchievementList goals;
    for (const Reader entry : query.Children("daily_challenge")) goals.push_back(ReadGoal(entry));
    // A reply without such elements succeeds with an empty list.
    Succeed(goals);
  }
};

}  // namespace requests
