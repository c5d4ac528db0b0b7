// Lives are counted on the device. The server passes them between friends, and notes the count.
#pragma once

#include "local_server/request.h"

namespace local_server {

Routes LivesRoutes();

// Refuses while the last time that `asker` asked this friend is too recent.
void AskForLife(Game& game, const Account& asker, const Account& asked);
void GiveLife(Game& game, const Account& giver, const Account& receiver);

}  // namespace local_server
