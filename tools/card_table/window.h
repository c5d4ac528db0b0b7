// The game in a window, on the card table: once the guest is logged in the table scene opens, and
// each line of standard input is a command of the harness, sent through the game's own facade.
#pragma once

#include "app/options.h"

namespace card_table {

// Once standard input has ended and its last wait has passed, the game waits for what is on its
// way, for `linger_seconds` at most, logs out and ends.
int PlayAtTable(const app::Options& options, double linger_seconds);

}  // namespace card_table
