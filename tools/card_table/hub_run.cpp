/*
 * Runs card-table commands inside a whole headless game: each pass of the loop takes at most one
 * input line, has RunCommand route it to the local server's tables, the table views or the facade,
 * and then advances the game by a frame. Events come back through the harness's print function,
 * which queues them on the hub so that they appear after the hub's own handling. Once the input
 * has ended, the loop goes on until nothing is on its way or the linger time is over, and then
 * logs out.
 */
#include "card_table/hub_run.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/text.h"
#include "card_table/harness.h"
#include "card_table/lines.h"
#include "card_table/table_commands.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "session/vonsk_game_jabber.h"
#include "support/game/game_driver.h"

namespace card_table {
namespace {

using namespace std::chrono_literals;

void Print(const std::string& text) {
  fmt::print("{}\n", text);
  std::fflush(stdout);
}

std::string DeviceId() {
  const char* given = std::getenv("TAZUMO_DEVICE_ID");
  return given && *given ? given : "0123456789abcdef";
}

// "NAMESPACE [TYPE [CHILDREN...]]": what every table request of that namespace gets from now on;
// the namespace alone gives the stand-in's own answer back.
std::optional<std::string> Script(local_server::LocalServer& server, const std::string& rest) {
  Words words;
  for (const std::string& word : base::Split(rest, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  if (words.empty()) return "a namespace is missing";
  const std::string ns = words.front();
  words.pop_front();
  if (words.empty()) return server.SetTableReply(ns, std::nullopt), std::nullopt;
  local_server::TableReply reply{.type = words.front()};
  words.pop_front();
  // Split took the children apart at blanks, so they are joined again with a single one: "<a/>
  // <b/>" becomes "<a/> <b/>".
  for (const std::string& word : words) reply.content += (reply.content.empty() ? "" : " ") + word;
  if (!server.SetTableReply(ns, reply)) return "the children are no XML: " + reply.content;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PushesOnTheirWay::Push(local_server::LocalServer& server,
                                                  const std::string& stanza,
                                                  const std::string& player) {
  // The server remembers the answers to its latest pushes only: those that have come are let go
  // while it still does.
  AllHeard(&server);
  auto id = server.PushFromTable(stanza, player);
  if (id) ids_.push_back(*id);
  return id;
}

bool PushesOnTheirWay::AllHeard(local_server::LocalServer* server) {
  if (!server) return ids_.empty();
  std::erase_if(ids_, [&](const std::string& id) { return !server->AnswersToPush(id).empty(); });
  return ids_.empty();
}

// The harness calls its print function before it lowers the pending count, so when Pending()
// reaches 0 the printing of that outcome is already queued on the hub, where IsBusy() accounts for
// it.
bool Settled(const Harness& harness, PushesOnTheirWay& pushes, local_server::LocalServer* server) {
  // In this order: a push's event is handed to the hub before the push is answered.
  return harness.Pending() == 0 && pushes.AllHeard(server) && !hub::Hub().IsBusy();
}

void PrintBehindTheHub(const std::string& line) {
  if (line.starts_with("pushed ")) return Print(line);
  // The line is captured by copy, since the caller's string may be gone when the hub gets to it.
  hub::Hub().BeginInvoke([line] {
    Print(line);
    Print(TableCommands::StateLine());
  });
}

std::optional<std::string> RunCommand(const std::string& line, Harness& harness,
                                      TableCommands& tables, local_server::LocalServer* server) {
  const std::string_view text = base::Trim(line);
  const std::string name(text.substr(0, std::min(text.find(' '), text.size())));
  if (name == "hold" || name == "release" || name == "reply") {
    if (!server) return name + ": only the local server takes it";
    if (name == "hold") return server->HoldTableReplies(), std::nullopt;
    if (name == "release") return server->ReleaseTableReplies(), std::nullopt;
    auto why = Script(*server, std::string(text.substr(name.size())));
    return why ? std::optional(name + ": " + *why) : std::nullopt;
  }
  // The table views come before the facade, so a name known to both runs the view's command.
  // Harness::Run puts the name in front of its own errors, which is why its result is returned as
  // it is.
  if (!tables.Knows(name)) return harness.Run(line);
  Words words;
  for (const std::string& word : base::Split(std::string(text.substr(name.size())), ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  auto why = tables.Run(name, words);
  return why ? std::optional(name + ": " + *why) : std::nullopt;
}

int RunOnHub(const HubRunSetup& setup) {
  support::GameDriver game(
      {.network = setup.social ? support::Network::kSocial : support::Network::kGuest,
       .device_id = DeviceId(),
       .folder = setup.data_dir});
  // Stays empty when there is no user or no address, and a push then goes to every player.
  const std::string me = hub::Hub().CurrentUser() && hub::Hub().CurrentUser()->FriendJid()
                             ? hub::Hub().CurrentUser()->FriendJid()->BareJid().Str()
                             : std::string();
  PushesOnTheirWay pushes;
  Harness harness(hub::Hub().Facade(), PrintBehindTheHub, [&](const std::string& stanza) {
    return pushes.Push(game.server(), stanza, me);
  });
  // Dividing by a float keeps parts of a second: 1500 becomes 1.5, not 1.
  TableCommands tables(
      [&](int milliseconds) { game.RunFor(std::chrono::duration<float>(milliseconds / 1000.f)); });
  Lines input;
  auto deadline = std::chrono::steady_clock::time_point::max();
  while (true) {
    if (auto line = input.Next()) {
      if (auto why = RunCommand(*line, harness, tables, &game.server())) {
        fmt::print(stderr, "card-table: {}\n", *why);
      }
    } else if (input.Ended()) {
      // The maximum time marks that the end of the input has not been seen yet. The deadline is
      // set on the first pass after it and then left alone, or it would move on with every frame.
      if (deadline == std::chrono::steady_clock::time_point::max()) {
        deadline = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(setup.linger_seconds));
      }
      if (Settled(harness, pushes, &game.server()) || std::chrono::steady_clock::now() > deadline) {
        break;
      }
    }
    // Runs whether or not a line came, because outcomes and queued prints need frames to get
    // through.
    game.Frame();
    std::this_thread::sleep_for(1ms);
  }
  // As a player would, so that the server does not keep the player at its tables.
  hub::Hub().DoLogout(true);
  game.RunUntil([] { return !hub::Hub().IsLoggedIn(); });
  return 0;
}

}  // namespace card_table
