#pragma once

#include <memory>
#include <string>

#include "base/received_text.h"
#include "records/achievement_info.h"
#include "requests/reader.h"
#include "requests/request_task.h"

namespace requests {

// What an achievement and a daily challenge have in common.
inline std::shared_ptr<records::AchievementInfo> ReadGoal(Reader goal) {
  return Share<records::AchievementInfo>({
      .Title = goal.Text("name"),
      .Description = goal.Sentence("description", base::kLongestAlert, "A goal"),
      .ImageUrl = goal.Text("url"),
      .Money = goal.Int("gems"),
      .MaxValue = goal.Int("max_value"),
      .CurrentValue = goal.Int("current_value"),
      .IsClaimed = goal.Flag("is_claimed"),
  });
}

// Claims the reward of a goal by its name; succeeds with the name that the server echoes.
class GoalClaim : public Request<std::string> {
 protected:
  using Request::Request;

  BuildStatus Claim(const records::Jid& server, const records::AchievementInfo& goal) {
    return Build(server, {{"name", goal.Title}});
  }

 private:
  void ReadResult(Reader query) override {
    if (const Reader name = query.Child("name")) Succeed(name.Text());
  }
};

}  // namespace requests
