/*
 * Reads the options straight into a plan, whose own values are the defaults, plays it and prints
 * one line of results. The exit code is 0 only when the outcome names no fault.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) {
  monkey::Plan plan;
  unsigned patience = 120;
  bool verbose = false;
  CLI::App app(
      "Plays Tazumo at random. Fails on a crash, a logged exception, a hang or a dead end.");
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", plan.seed, "Chooses the player and the actions");
  app.add_option("--actions", plan.actions, "How many");
  app.add_option("--patience", patience, "Seconds after which an action counts as a hang");
  // The leading "!" makes the flag store false, so answers stay instant unless it is given.
  app.add_flag("!--real-network", plan.instant_network, "Do not wait for the server's answers");
  app.add_flag("--draw", plan.draw, "Draw with OpenGL every now and then");
  app.add_flag("--table", plan.at_table, "Play at the card table");
  app.add_flag("--verbose", verbose, "Log every action");
  CLI11_PARSE(app, argc, argv);

  base::SetVerboseLog(verbose);
  // Each call replaces the alarm still pending, so the time counts for one action and not for the
  // run.
  plan.before_action = [&] { alarm(patience); };  // Its signal ends the program.
  const monkey::Outcome outcome = monkey::Play(plan);
  fmt::print("seed {}: {} actions, {} things touched, {} wins, {} levels made: {}\n", plan.seed,
             outcome.actions, outcome.things_touched, outcome.wins, outcome.levels_made,
             outcome.fault.empty() ? "ok" : outcome.fault);
  return outcome.fault.empty() ? 0 : 1;
}
