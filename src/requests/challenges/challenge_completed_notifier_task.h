#pragma once

#include "records/challenge_info.h"
#include "requests/request_task.h"

namespace requests {

// Reports how a received challenge ended; succeeds with that report.
class ChallengeCompletedNotifierTask : public Request<records::CompletedChallenge> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:challengeover",
      .id_prefix = "ChallengeCompletedNotifierTask",
      .default_error = "Error occured while notifying challenge completed",
  };

  explicit ChallengeCompletedNotifierTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus NotifyChallengeComplete(const records::Jid& server,
                                      const records::CompletedChallenge& outcome) {
    sent_ = outcome;
    return Build(server, {{"puzzle_id", outcome.PuzzleId},
                          {"challenger_id", outcome.Challenger},
                          {"status", base::NameOf(outcome.Status)}});
  }

 private:
  void ReadResult(Reader query) override {
    if (!query) return;
    // The reply echoes the ids at most, and the play screen must not take a give-up for a win.
    Succeed({.Challenger = query.FindText("challenger_id").value_or(sent_.Challenger),
             .PuzzleId = query.FindText("puzzle_id").value_or(sent_.PuzzleId),
             .Status = sent_.Status});
  }

  records::CompletedChallenge sent_;
};

}  // namespace requests
