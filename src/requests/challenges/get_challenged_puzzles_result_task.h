/*
 * Asks for finished challenges by their result and succeeds with the list, tagged with that
 * result. The result asked for waits in asked_ until ReadResult needs it as a fallback for the
 * reply's own "rtype".
 */
#pragma once

#include <string>
#include <utility>

#include "records/challenge_info.h"
#include "requests/challenges/challenge_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the finished challenges with one result, "WIN" or "LOSE".
class GetChallengedPuzzlesResultTask
    : public TaggedRequest<std::string, records::ChallengeList, records::ChallengeResultType> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getchallengeresult",
      .id_prefix = "GetChallengeResult",
      .default_error = kSaveFailed,
  };

  explicit GetChallengedPuzzlesResultTask(xmpp::Task& parent) : TaggedRequest(parent, kKind) {}

  BuildStatus GetChallengeResult(const records::Jid& server, const std::string& result) {
    if (result.empty()) return Refuse("Result Type Empty");
    // Kept only once the check has passed, so a refused call leaves the earlier value in place.
    asked_ = result;
    return Build(server, {{"rtype", result}});
  }

 private:
  void ReadResult(Reader query) override {
    using Result = records::ChallengeResultType;
    // The reply's "rtype" comes first, then the result asked for, then WIN.
    const Result asked = base::ParseEnum<Result>(asked_).value_or(Result::WIN);
    const Result result = query.Enum("rtype", asked);
    records::ChallengeList challenges;
    for (const Reader entry : query.Child("Puzzles").Children("puzzle")) {
      auto challenge = ReadListedChallenge(entry);
      if (!challenge) continue;
      // The result holds for the whole reply, but the side is read from each entry, because a list
      // of wins can mix challenges sent and received.
      challenge->ChallengeType = entry.Enum("ptype", records::ChallengedPuzzleType::RECEIVED);
      challenge->ResultType = result;
      challenges.push_back(std::move(challenge));
    }
    Succeed(challenges, result);
  }
};

}  // namespace requests
