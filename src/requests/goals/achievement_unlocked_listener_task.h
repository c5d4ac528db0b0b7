/*
 * Turns each push under its namespace into an AchievementInfo and raises it through OnReceived at
 * once.
 */
#pragma once

#include "base/received_text.h"
#include "records/achievement_info.h"
#include "requests/listener_task.h"

namespace requests {

// Hears that the player has reached a goal.
class AchievementUnlockedListenerTask : public Listener<records::AchievementInfo> {
 public:
  explicit AchievementUnlockedListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:achievementfinish"}) {}

 private:
  void ReadPush(Reader query) override {
    // Title holds the "achievement_id" here, whereas ReadGoal fills it from "name". Members not
    // listed, such as Money, keep their defaults, and Tag falls back to Achievement.
    OnReceived.Raise(
        {.Title = query.Text("achievement_id"),
         .Description = query.Sentence("message", base::kLongestNotice, "A goal reached"),
         .GoogleAchievementId = query.Text("googleAchievementId"),
         .Tag = query.EnumIgnoreCase("type", records::GoalsState::Achievement)});
  }
};

}  // namespace requests
