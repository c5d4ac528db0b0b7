// The harness on the real game, headless, with the local server: its hub, table hub and table
// model carry every command, and each card-table event is printed once the hub has handled it,
// with the open table's state on the line after.
#pragma once

#include <string>

namespace card_table {

struct HubRunSetup {
  std::string data_dir;  // Holds the server's data and the device's.
  bool social = false;
  double linger_seconds = 40;
};

// Reads the commands from standard input until it ends. Returns the exit code.
int RunOnHub(const HubRunSetup& setup);

}  // namespace card_table
