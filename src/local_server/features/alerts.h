// The notices that wait in a player's inbox.
#pragma once

#include <string>

#include "local_server/request.h"
#include "records/alert.h"

namespace local_server {

Routes AlertRoutes();

// Keeps the alert. One of the same type and id is replaced, and their counters are added.
void KeepAlert(Game& game, AccountId account, const records::Alert& alert);
// Keeps it and pushes it.
void PostAlert(Game& game, AccountId account, const records::Alert& alert);
// Lowers its counter by `count`, and removes it when nothing is left.
void SettleAlert(Game& game, AccountId account, records::AlertType type, const std::string& id,
                 int count = 0);

}  // namespace local_server
