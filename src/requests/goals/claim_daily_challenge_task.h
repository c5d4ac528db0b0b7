#pragma once

#include <string>

#include "records/achievement_info.h"
#include "requests/request_task.h"

namespace requests {

// Claims the reward of a daily challenge; succeeds with the name that the server echoes.
class ClaimDailyChallengeTask : public Request<std::string> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:claimdailychallenge",
      .id_prefix = "ClaimDailyChallenge",
      .default_error = kClaimFailed,
  };

  explicit ClaimDailyChallengeTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus ClaimDailyChallenge(const records::Jid& server,
                                  const records::AchievementInfo& goal) {
    return Build(server, {{"name", goal.Title}});
  }

 private:
  void ReadResult(Reader query) override {
    if (const Reader name = query.Child("name")) Succeed(name.Text());
  }
};

}  // namespace requests
