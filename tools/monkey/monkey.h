// Plays the real game at random while the device, the network and the server misbehave. Every
// action is logged as a routine step, so a verbose log tells how a fault came about.
#pragma once

#include <functional>
#include <string>

namespace monkey {

struct Plan {
  // Also chooses the player: a guest, a social player or one offline, new or far advanced.
  unsigned seed = 1;
  int actions = 1000;
  // Time stands still while the server answers. Without that, answers land in the middle of other
  // things, and a seed does not repeat its run.
  bool instant_network = true;
  // Draws the screen every now and then, and the thumbnails.
  bool draw = false;
  // Plays at the card table, which no screen of the game opens, and checks that the back key
  // always leads out of it.
  bool at_table = false;
  std::function<void()> before_action = [] {};
};

struct Outcome {
  int actions = 0;
  int things_touched = 0;
  int wins = 0;
  int levels_made = 0;
  // Empty unless an exception was logged, progress was lost or the world map was out of reach.
  std::string fault;
};

Outcome Play(const Plan& plan);

}  // namespace monkey
