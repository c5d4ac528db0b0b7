/*
 * Tells the server that a challenge is accepted, naming it by challenger and puzzle, and reports
 * the two ids from the reply with the time left.
 */
#pragma once

#include <string>

#include "requests/challenges/challenge_fields.h"
#include "requests/request_task.h"

namespace requests {

// Accepts a challenge; succeeds with the challenger, the level and the milliseconds left.
class ChallengeAcceptedTask : public Request<std::string, std::string, double> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:challengeaccepted",
      .id_prefix = "ChallengeAccepted",
      .default_error = kFavouriteFailed,
  };

  explicit ChallengeAcceptedTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus ChallengeAccepted(const records::Jid& server, const std::string& challenger_id,
                                const std::string& puzzle_id) {
    // The puzzle is checked first, so with both ids empty the refusal is kNoPuzzleId.
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    if (challenger_id.empty()) return Refuse(kNoUserId);
    return Build(server, {{"challenger_id", challenger_id}, {"puzzle_id", puzzle_id}});
  }

 private:
  void ReadResult(Reader query) override {
    if (!query) return;
    // A reply without `remaining_time` gives the usual day, 86,400,000 milliseconds.
    Succeed(query.Text("challenger_id"), query.Text("puzzle_id"),
            query.Number("remaining_time", kUsualChallengeTime));
  }
};

}  // namespace requests
