// The two shapes in which the server describes a challenge.
#pragma once

#include <memory>

#include "records/challenge_info.h"
#include "requests/reader.h"

namespace requests {

// A day, in milliseconds.
inline constexpr double kUsualChallengeTime = 24 * 60 * 60 * 1000;

// An entry of a list, with its opponents nested inside. Null when it names none: a challenge is
// known by its first opponent.
std::shared_ptr<records::ChallengeInfo> ReadListedChallenge(Reader puzzle);

// A pushed challenge, whose one opponent lies flat beside the level's own fields.
std::shared_ptr<records::ChallengeInfo> ReadPushedChallenge(Reader puzzle);

}  // namespace requests
