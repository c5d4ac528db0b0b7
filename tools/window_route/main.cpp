// Prints the clicks that take a new player from the world map to a won first level, for
// scripts/window-check. They are found by playing, so they follow the screens' layout.
//
// A line is "X Y PROOF": pixels from the top left of a 1280x720 window, and a piece of the verbose
// log that shows that the click has landed, if there is one.
#include <fmt/core.h>

#include "shell/maps/level_map_tags.h"
#include "support/game/board.h"
#include "support/game/screen.h"

int main() {
  support::GameDriver game({.seasoned = false});
  const auto click = [&](engine::Vec2 pixel, std::string_view proof) {
    fmt::print("{:.0f} {:.0f} {}\n", pixel.x, engine::ScreenSize().y - pixel.y, proof);
    game.TapAt(pixel);
    game.RunFor(2s);
  };
  const auto press = [&](std::initializer_list<std::string_view> buttons) {
    for (const auto name : buttons) click(game.PointOf(name), fmt::format("Tapped \"{}\"", name));
  };

  game.RunFor(2s);
  press({"World 1"});
  click(game.PointOf("Skip"), "The cinematic is over");
  press({"Let's go!"});
  const engine::Handle first_level(engine::FindByTag(shell::kLevelUnlockedTag));
  click(support::TapPoint(*first_level).value(), "World Level_Click");
  press({"Play", "Got it!", "Arrow"});
  click(support::PixelOf(puzzle::Cell{3, 3}), "");
  click(game.PointOf("Up"), "");
  press({"Play"});
  game.RunUntilShown("Up next:");
}
