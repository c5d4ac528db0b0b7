// The harness on the real game, headless, with the local server: its hub, table hub and table
// model carry every command, and each card-table event is printed once the hub has handled it,
// with the open table's state on the line after.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace local_server {
class LocalServer;
}

namespace card_table {

struct HubRunSetup {
  std::string data_dir;  // Holds the server's data and the device's.
  bool social = false;
  double linger_seconds = 40;
};

class Harness;
class TableCommands;

// The pushes asked of the local server that the player has not answered yet. The player answers
// a push only once its event has been raised, so one that is answered has had its event.
class PushesOnTheirWay {
 public:
  // Has the server push the stanza to `player`, or to every player when it is empty; gives its id.
  std::optional<std::string> Push(local_server::LocalServer& server, const std::string& stanza,
                                  const std::string& player);
  bool AllHeard(local_server::LocalServer* server);

 private:
  std::vector<std::string> ids_;
};

// Nothing asked is still on its way: no request without its outcome, no push without its
// event, and nothing that the hub has still to handle, printing the events among it.
// Without a local server nothing is pushed.
bool Settled(const Harness& harness, PushesOnTheirWay& pushes, local_server::LocalServer* server);

// Reads the commands from standard input until it ends. Returns the exit code.
int RunOnHub(const HubRunSetup& setup);

// Prints a line of the harness: an event on the main thread, once the hub has handled it, with the
// open table's state on the line after; a push's id at once.
void PrintBehindTheHub(const std::string& line);

// Carries out one line: a script for the local server's tables (hold, release, reply), a command
// of the table's views, or else one of the facade. Gives why it could not be, with the command's
// name.
std::optional<std::string> RunCommand(const std::string& line, Harness& harness,
                                      TableCommands& tables, local_server::LocalServer* server);

}  // namespace card_table
