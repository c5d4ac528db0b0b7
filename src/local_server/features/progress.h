// How far each player has come, what a level pays, and the figures of a player's profile.
#pragma once

#include "local_server/request.h"

namespace local_server {

// The level of a world that is open and in which nothing is solved.
inline constexpr int kNothingSolved = -1;

// A player's highest open world, and the highest level solved in it.
struct Standing {
  int world = 0;
  int level = kNothingSolved;

  auto operator<=>(const Standing&) const = default;
};

Routes ProgressRoutes();

bool IsWorld(const Game& game, int world);
// Opens the world and raises its level, never lowering it. Gives the number of levels gained.
int RaiseProgress(Game& game, AccountId account, int world, int level);
Standing StandingOf(Game& game, AccountId account);
void PushProgress(Game& game, AccountId account);

}  // namespace local_server
