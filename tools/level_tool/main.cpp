/*
 * Sets up the command line and passes each subcommand to its function in level_tool. The chosen
 * function runs as a callback during parsing, and what it returns becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "level_tool/commands.h"
#include "level_tool/play.h"
#include "state/levels/built_in_levels.h"

int main(int argc, char** argv) {
  CLI::App app("Lists, plays, solves and designs Tazumo levels.");
  app.require_subcommand(1);
  int result = 0;
  const auto command = [&](const char* name, const char* help, std::function<int()> run) {
    // `run` is copied because it ends with this call, while the callback runs later; `result` must
    // outlive the parsing.
    return app.add_subcommand(name, help)->callback([&result, run] { result = run(); });
  };

  command("list", "Print the built-in levels, one QUESTION ANSWER a line", level_tool::List);
  command("play", "Play each QUESTION ANSWER read, and print how the run ends", level_tool::Play);
  command("solve", "Print the cheapest answer to each question read", level_tool::Solve);
  command("check", "Prove that each built-in level needs all its powers", level_tool::Check);

  int world = 0;
  std::string brief;
  unsigned seed = 1;
  int attempts = 10;
  auto* design = command("design", "Make a new level",
                         [&] { return level_tool::Design(world, brief, seed, attempts); });
  design->add_option("world", world, "Counted from 0")
      ->required()
      ->check(CLI::Range(0, state::kWorldCount - 1));
  design
      ->add_option("brief", brief,
                   "POWERS:COUNT[:CUBES], as in A3PS:7:dm. Powers: Arrow, Portal, Slider, Jumper, "
                   "K double jumper, Directional jumper. Cubes: dry, breakable, mine, shield")
      ->required();
  design->add_option("--seed", seed);
  design->add_option("--attempts", attempts, "How many to make; the best is kept");

  // Returns from main by itself on bad arguments or a request for help.
  CLI11_PARSE(app, argc, argv);
  return result;
}
