// The counters of what players have done, and the achievements and daily challenges that watch
// them.
#pragma once

#include "local_server/request.h"

namespace local_server {

// A goal in the starting data names its counter as it is spelled here.
enum class Counter {
  levels_played,
  levels_cleared,
  community_played,
  community_cleared,
  levels_created,
  worlds_opened,
  hints_used,
  favourites_added,
  challenges_sent,
  challenges_accepted,
  challenges_won,
  lives_given,
};

Routes GoalRoutes();

// Counts for ever and for today, and tells the player of each goal that this reaches.
void Tally(Game& game, AccountId account, Counter counter, int amount = 1);
std::int64_t TotalOf(Game& game, AccountId account, Counter counter);
void PutReachedAchievements(Game& game, AccountId account, xmpp::XmlElement& list);
// Marks every goal that the account has reached, for ever and today, as claimed: for when what it
// could claim has gone to another account.
void GiveUpReachedGoals(Game& game, AccountId account);

}  // namespace local_server
