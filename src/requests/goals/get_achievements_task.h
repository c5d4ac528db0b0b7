/*
 * Asks for the achievements and succeeds with one goal for each "achievement" element. ReadGoal
 * fills the part shared with daily challenges, and ReadResult adds the two Google values that only
 * achievements have.
 */
#pragma once

#include "records/achievement_info.h"
#include "requests/goals/goal_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the achievements and how far the player has come with each.
class GetAchievementsTask : public Request<records::AchievementList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getachievements",
      .id_prefix = "GetAchievementList",
      .default_error = kSaveFailed,
      .iq_type = "get",
  };

  explicit GetAchievementsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetAchievementList(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    records::AchievementList goals;
    for (const Reader entry : query.Children("achievement")) {
      // The goal joins the list first and is completed there: emplace_back returns the new
      // pointer, and `goal` refers to the record behind it.
      auto& goal = *goals.emplace_back(ReadGoal(entry));
      goal.GoogleAchievementId = entry.Text("googleAchievementId");
      goal.isGoogleNotified = entry.Bool("isGoogleNotified");
    }
    Succeed(goals);
  }
};

}  // namespace requests
