/*
 * Gives each test a running LocalServer with its own data folder, a clock set by hand and fixed
 * game figures. Restart builds the server from options, so a test changes options first and then
 * calls it; what the server wrote to the folder is found again by the next one.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/clock.h"
#include "state/levels/built_in_level_list.h"
#include "support/player/player.h"
#include "support/temp_folder.h"

namespace local_server {

// Begins with '0', which a guest test replaces by '1' to get another readable level.
inline const std::string kGrid =
    "0000000000000000000000001110000100000010000000000,0,3,5,5,3,R,1,0,0,0,0,0,0";

// A server whose figures are the tests' own, so that retuning the game's does not disturb them.
class ServerTest : public testing::Test {
 protected:
  explicit ServerTest(bool social = false) {
    options.social = social;
    Restart();
  }

  void Restart() {
    // The old server has to be gone before the new one takes over its ports and its folder.
    server.reset();
    server.emplace(options);
    // Keeps the ports of the first start, so that later starts listen on the same ones.
    options.port = server->port();
    options.http_port = server->http_port();
  }

  // Moves the date, but not the clock that the client's time-outs follow.
  void Pass(base::Milliseconds time) { clock.SetNow(clock.Now() + time); }

  base::ManualClock clock;
  support::TempFolder folder;
  // The tests' expected sums rest on these figures. The first ten levels of world 0, for example,
  // pay 10 * 2 gems and a milestone of 10. Declared after folder, whose path it uses.
  Options options{.data_dir = folder / "server",
                  .starting_data_patch = R"({
                    "purse": {"gems": 50, "first_step": 3, "solve": 1, "max_life": 5},
                    "store": {"solve": [{"count": 2, "cost": 15}, {"count": 9, "cost": 900}],
                              "lives": [{"count": 1, "cost": 20}], "refill_cost": 10,
                              "character_costs": [20], "world_cost": 15},
                    "rewards": {"gems_by_world": [2, 3, 4], "milestone_every": 10,
                                "milestone": {"gems": 10, "first_step": 1}},
                    "achievements": [{"name": "Two", "counter": "levels_cleared", "target": 2,
                                      "gems": 7, "icon": "star"}],
                    "daily_challenges": [{"name": "Daily", "counter": "levels_cleared",
                                          "target": 1, "gems": 1}],
                    "challenge_cost": 10, "challenge_retry_cost": 1, "challenge_hours": 24,
                    "life_ask_hours": 24, "greeting": null})",
                  .built_in_levels = state::BuiltInLevelList()};
  // Declared last and so destroyed first, while the folder and the clock still exist.
  std::optional<LocalServer> server;
};

}  // namespace local_server
