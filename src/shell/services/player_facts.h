// Figures about the current player that screens show and usage events carry. Each is 0 while there
// is no hub or nobody is signed in.
#pragma once

#include <cstdint>
#include <optional>

namespace shell {

std::int64_t CurrentGems();
int CurrentLives();
int MaxLives();
int GameFriendCount();
int InvitableFriendCount();
int PendingChallengeCount();
int ChallengesPlayed();
int DaysSinceFirstLaunch();

// Over all worlds. Nothing when the player has no progress at all.
std::optional<int> LevelsSolved();
// Counting from 0, and -1 in a world that is merely open. Nothing for a world without progress.
std::optional<int> HighestSolvedLevel(int world);

}  // namespace shell
