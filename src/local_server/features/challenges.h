// Challenges between friends. The challenger stakes the cost on sending and the receiver on
// accepting. The receiver takes both stakes by solving the level in time, and the challenger takes
// them otherwise; a challenge that is never accepted gives the challenger's stake back.
#pragma once

#include <cstdint>
#include <string>

#include "local_server/request.h"

namespace local_server {

Routes ChallengeRoutes();

// Records `stake` as what each side puts in, but charges nobody. False when this challenge has been
// made before, unless it was declined.
bool OpenChallenge(Game& game, const Account& challenger, const Account& receiver,
                   const std::string& puzzle_id, std::int64_t stake);
// Ends those whose time is up.
void ExpireChallenges(Game& game);

}  // namespace local_server
