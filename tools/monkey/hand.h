// What the monkey does to the screen and the keys.
#pragma once

#include <map>
#include <string>

#include "monkey/dice.h"
#include "support/game/game_driver.h"

namespace monkey {

class Hand {
 public:
  Hand(support::GameDriver& game, Dice& dice) : game_(game), dice_(dice) {}

  void TapSomething();
  void TapTwice();
  void TapAnywhere();
  void Drag();
  // Leaves the finger down through whatever happens next.
  void Hold();
  void Lift();
  void TurnWheel();
  void PressBack();
  void Type();

  // How many different things it has touched.
  int Variety() const { return std::ssize(touches_); }

 private:
  // A point on something that takes touches. What has seldom been touched is preferred, which
  // leads to the far corners of the game.
  engine::Vec2 Aim();
  engine::Vec2 Anywhere();

  support::GameDriver& game_;
  Dice& dice_;
  std::map<std::string, int> touches_;
};

}  // namespace monkey
