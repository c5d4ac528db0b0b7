// How accounts come to be: the samples, a player's first login, and the move of a guest's
// belongings to the social-network account of the same player.
#pragma once

#include "local_server/request.h"

namespace local_server {

Routes NewcomerRoutes();

void AddSamples(Game& game);
// Makes the account at its first login. Refuses a wrong password or an unusable name.
Account SignIn(Game& game, const Credentials& credentials);
// Pushes the question, for as long as there is a guest account to move and no answer.
void OfferMigration(Game& game, const Account& player);

}  // namespace local_server
