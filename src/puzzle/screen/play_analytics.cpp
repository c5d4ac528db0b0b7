/*
 * Works out an event's world and level entries as numbers, and makes the text form from those, so
 * that the two agree.
 */
#include "puzzle/screen/play_analytics.h"

#include "base/numbers.h"
#include "puzzle/level/question.h"
#include "shell/services/puzzle_state.h"

namespace puzzle {
namespace {

using shell::PuzzleState;

constexpr int kNone = -1;

}  // namespace

void AddLevelPlace(shell::NumberParameters& parameters) {
  const bool listed = PuzzleState().isTempPuzzle;
  const bool chosen =
      listed && PuzzleState().currentPuzzleType == records::PuzzleType::EDITORSCHOICE;
  const int world = listed ? PuzzleState().tempPuzzleWorld : Question::currentWorld;
  parameters.emplace_back("World", base::SaturatingAdd(world, 1));
  // At most one of the two level entries is filled. A currentLevel of 4 gives 5 here for an
  // editors' choice, or 5 below for the level set; other listed puzzles get -1 in both.
  parameters.emplace_back("Editors choice", chosen ? Question::currentLevel + 1 : kNone);
  parameters.emplace_back("Level Number", listed ? kNone : Question::currentLevel + 1);
}

void AddLevelPlace(shell::TextParameters& parameters) {
  shell::NumberParameters numbers;
  AddLevelPlace(numbers);
  for (const auto& [key, number] : numbers) {
    parameters.emplace_back(key, number == kNone ? "N/A" : std::to_string(number));
  }
}

}  // namespace puzzle
