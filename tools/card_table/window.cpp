#include "card_table/window.h"

#include <chrono>

#include <fmt/core.h>

#include "app/desktop.h"
#include "card_table/harness.h"
#include "card_table/hub_run.h"
#include "card_table/lines.h"
#include "card_table/table_commands.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "scenes/cardtable/table_scene.h"

namespace card_table {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLogoutPatience = std::chrono::seconds(5);

}  // namespace

int PlayAtTable(const app::Options& options, double linger_seconds) {
  Lines input;
  std::optional<Harness> harness;
  // Time runs by itself in the window: a wait holds the next lines back until it has passed, so
  // that a file of commands plays out at the pace it was written for.
  auto read_on = std::chrono::steady_clock::now();
  TableCommands tables([&read_on](int milliseconds) {
    read_on = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  });
  bool table_opened = false;
  bool announced = false;
  local_server::LocalServer* server = nullptr;
  // To every player logged in to the local server, which is the game's own.
  PushesOnTheirWay pushes;
  const auto push = [&](const std::string& stanza) -> std::optional<std::string> {
    if (!server) return std::nullopt;
    return pushes.Push(*server, stanza, "");
  };
  // Set once the input is over: until when what is on its way is waited for, and then the logout.
  std::optional<Clock::time_point> linger_until, logout_until;
  const app::DesktopHooks hooks{.each_frame = [&](local_server::LocalServer* local) {
    server = local;
    if (!hub::MainApp::m_mainApp) return;
    // The first login opens the table; after it, the commands go on through any drop.
    if (!table_opened && !hub::Hub().IsLoggedIn()) return;
    if (!table_opened) {
      table_opened = true;
      engine::Scenes().Load(scenes::kTableScene);
      fmt::print(stderr, "card-table: at the table; type the harness's commands\n");
    }
    // The player's address, which a pushed table names to seat the player, comes a little later.
    if (const auto& me = hub::Hub().CurrentUser(); !announced && me && me->FriendJid()) {
      announced = true;
      fmt::print(stderr, "card-table: you are {}\n", me->FriendJid()->BareJid().Str());
    }
    if (!harness) harness.emplace(hub::Hub().Facade(), PrintBehindTheHub, push);
    while (std::chrono::steady_clock::now() >= read_on) {
      const auto line = input.Next();
      if (!line) break;
      if (auto why = RunCommand(*line, *harness, tables, server)) {
        fmt::print(stderr, "card-table: {}\n", *why);
      }
    }
    const auto now = Clock::now();
    if (!input.Ended() || now < read_on) return;
    if (!linger_until) {
      linger_until = now + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(linger_seconds));
    }
    if (!logout_until && (Settled(*harness, pushes, server) || now > *linger_until)) {
      logout_until = now + kLogoutPatience;
      hub::Hub().DoLogout(true);
    }
    if (logout_until && (!hub::Hub().IsLoggedIn() || now > *logout_until)) engine::RequestQuit();
  }};
  return app::PlayOnDesktop(options, hooks);
}

}  // namespace card_table
