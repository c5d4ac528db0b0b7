/*
 * Uploads a batch of challenges as one "challenges" group with a "challenge" group for each, and
 * reads the reply in the same nested shape. The list it succeeds with is built from the reply
 * alone, not from what was sent.
 */
#pragma once

#include <utility>
#include <vector>

#include "records/challenge_info.h"
#include "requests/request_task.h"

namespace requests {

// Uploads the challenges given up while offline; succeeds with those that the server took.
class SyncGivenUpChallengesTask : public Request<std::vector<records::CompletedChallenge>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:syncgivenupchallenges",
      .id_prefix = "Sync",
      .default_error = kSaveFailed,
  };

  explicit SyncGivenUpChallengesTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus Sync(const records::Jid& server,
                   const std::vector<records::CompletedChallenge>& given_up) {
    Fields entries;
    for (const auto& challenge : given_up) {
      // Each challenge becomes a group of its own, so that its three fields stay together. Two
      // challenges give two "challenge" groups; an empty input still sends the outer group, with
      // nothing in it.
      entries.push_back(Group("challenge", {{"challenger_id", challenge.Challenger},
                                            {"puzzle_id", challenge.PuzzleId},
                                            {"status", base::NameOf(challenge.Status)}}));
    }
    return Build(server, {Group("challenges", std::move(entries))});
  }

 private:
  void ReadResult(Reader query) override {
    const Reader list = query.Child("challenges");
    // A reply without the list ends here without Succeed, while an empty list goes on and succeeds
    // with no challenges.
    if (!list) return;
    std::vector<records::CompletedChallenge> taken;
    for (const Reader entry : list.Children("challenge")) {
      // Only the two ids come from the reply. The status is filled in as GiveUp, whatever the
      // entry may hold.
      taken.push_back({.Challenger = entry.Text("challenger_id"),
                       .PuzzleId = entry.Text("puzzle_id"),
                       .Status = records::CompletedChallenge::Type::GiveUp});
    }
    Succeed(taken);
  }
};

}  // namespace requests
