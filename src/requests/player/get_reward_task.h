/*
 * Asks for the reward of one level, given by world and level, and reads the amounts from the
 * reply.
 */
#pragma once

#include "records/store.h"
#include "requests/request_task.h"

namespace requests {

// Asks what winning a level pays.
class GetRewardTask : public Request<records::RewardsInfo> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getreward",
      .id_prefix = "GetReward",
      .default_error = kUserUpdateFailed,
  };

  explicit GetRewardTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetReward(const records::Jid& server, int world, int level) {
    return Build(server, {{"world", world}, {"level", level}});
  }

 private:
  void ReadResult(Reader query) override {
    const Reader rewards = query.Child("rewards");
    // No "rewards", no success; an amount left out of it counts as 0.
    if (!rewards) return;
    // The amounts lie inside "rewards", but world and level lie beside it, directly under the
    // query.
    Succeed({.Lives = rewards.Int("lives"),
             .Gems = rewards.Int("gems"),
             .Hints = rewards.Int("hints"),
             .World = query.Int("world"),
             .Level = query.Int("level")});
  }
};

}  // namespace requests
