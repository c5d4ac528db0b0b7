// What a player must never lose.
#pragma once

#include "hub/main_app.h"
#include "shell/services/puzzle_state.h"
#include "support/game/game_driver.h"

namespace faults {

inline int LevelsSolved(const support::GameDriver& game) {
  return std::stoi(game.TextOf("UserLevel"));
}

inline int LevelsAwaitingUpload() {
  return std::ssize(shell::PuzzleState().GetSavedCreatedPuzzles().value());
}

// Once "My Levels" has been opened.
inline int LevelsListed() {
  return std::ssize(hub::Hub().PuzzleStore.ListOf(records::PuzzleType::CREATED));
}

// Counts the times that a text comes on screen, from now on.
class Sightings {
 public:
  Sightings(support::GameDriver& game, std::string text)
      : subscription_(game.StepEnded.Subscribe([&game, this, text = std::move(text)] {
          const bool shown = game.Shows(text);
          if (shown && !shown_) ++count;
          shown_ = shown;
        })) {}

  int count = 0;

 private:
  bool shown_ = false;
  base::Subscription subscription_;
};

}  // namespace faults
