// What players see of each other: contacts, the leaderboard, the level map's markers and vCards.
#pragma once

#include "local_server/request.h"

namespace local_server {

Routes FriendRoutes();

// Pushes a social-network player the list of friends, and with it the player's own entry.
void PushContacts(Game& game, const Account& player);
// Pushes the player's entry, with its present status, to the friends who are online.
void TellFriendsOf(Game& game, const Account& player);

}  // namespace local_server
