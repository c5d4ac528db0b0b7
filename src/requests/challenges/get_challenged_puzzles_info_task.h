/*
 * Asks for the challenges of one side and succeeds with the list and, as its tag, the side.
 * GetChallengedPuzzles keeps the side it asked for in asked_, and ReadResult falls back on that
 * when the reply names none.
 */
#pragma once

#include <string>
#include <utility>

#include "records/challenge_info.h"
#include "requests/challenges/challenge_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the running challenges of one side, "SENT" or "RECEIVED".
class GetChallengedPuzzlesInfoTask
    : public TaggedRequest<std::string, records::ChallengeList, records::ChallengedPuzzleType> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getchallenges",
      .id_prefix = "GetChallenges",
      .default_error = "Error occured while retrieving challenges",
  };

  explicit GetChallengedPuzzlesInfoTask(xmpp::Task& parent) : TaggedRequest(parent, kKind) {}

  BuildStatus GetChallengedPuzzles(const records::Jid& server, const std::string& side) {
    asked_ = side;
    return Build(server, {{"ptype", side}});
  }

 private:
  void ReadResult(Reader query) override {
    using Side = records::ChallengedPuzzleType;
    // The side is settled in three steps: the reply's "ptype", else the side asked for, else SENT.
    // Having asked for "RECEIVED", a reply without "ptype" is read as RECEIVED.
    const Side asked = base::ParseEnumIgnoreCase<Side>(asked_).value_or(Side::SENT);
    const Side side = query.EnumIgnoreCase("ptype", asked);
    records::ChallengeList challenges;
    for (const Reader entry : query.Child("Puzzles").Children("puzzle")) {
      auto challenge = ReadListedChallenge(entry);
      // An entry that yields no challenge is left out, and the others are still listed.
      if (!challenge) continue;
      challenge->ChallengeType = side;
      challenges.push_back(std::move(challenge));
    }
    // The tag tells the receiver which side was answered even when the list is empty.
    Succeed(challenges, side);
  }
};

}  // namespace requests
