// The game in a window, on the card table: once the guest is logged in the table scene opens, and
// each line of standard input is a command of the harness, sent through the game's own facade.
#pragma once

#include "app/options.h"

namespace card_table {

int PlayAtTable(const app::Options& options);

}  // namespace card_table
