/*
 * Turns a pushed result into a challenge and raises it through OnReceived. ReadPushedChallenge
 * reads the puzzle element first, then ReadPush adds the outcome and the side from the same
 * element; a push without "puzzle" is dropped.
 */
#pragma once

#include <memory>

#include "records/challenge_info.h"
#include "requests/challenges/challenge_fields.h"
#include "requests/listener_task.h"

namespace requests {

// Hears that a challenge in which the player took part is decided.
class ChallengeResultListenerTask : public Listener<std::shared_ptr<records::ChallengeInfo>> {
 public:
  explicit ChallengeResultListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:receivechallengeresult"}) {}

 private:
  void ReadPush(Reader query) override {
    const Reader puzzle = query.Child("puzzle");
    if (!puzzle) return;
    const auto challenge = ReadPushedChallenge(puzzle);
    // Both values must be set before Raise, since those who hear it get this same object. WIN and
    // RECEIVED are passed as the fallbacks.
    challenge->ResultType = puzzle.Enum("rtype", records::ChallengeResultType::WIN);
    challenge->ChallengeType = puzzle.Enum("ptype", records::ChallengedPuzzleType::RECEIVED);
    OnReceived.Raise(challenge);
  }
};

}  // namespace requests
