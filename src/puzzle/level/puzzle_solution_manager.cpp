/*
 * Keeps a maker's placements as a list of text entries for each power, which SaveAnswer joins into
 * one string and ends with '#'.
 */
#include "puzzle/level/puzzle_solution_manager.h"

#include <algorithm>

#include "base/log.h"
#include "shell/services/puzzle_state.h"

namespace puzzle {
namespace {

using shell::PuzzleState;

// Compares only the cell that an entry names, so a directed entry is found whatever its direction.
auto Names(Cell cell) {
  return [cell](const std::string& entry) { return CellOfKey(entry) == cell; };
}

}  // namespace

void PuzzleSolutionManager::Add(Powers power, Cell cell, Direction direction) {
  auto& entries = answer_[power];
  if (std::ranges::none_of(entries, Names(cell))) {
    entries.push_back(IsDirected(power) ? KeyOf(cell) + LetterOf(direction) : KeyOf(cell));
  } else if (IsDirected(power)) {
    // The first entry stays: an arrow must be removed before it is recorded with another
    // direction.
    base::LogError("The answer has a {} on cell {} already", base::NameOf(power), KeyOf(cell));
  }
}

void PuzzleSolutionManager::Remove(Powers power, Cell cell) {
  std::erase_if(answer_[power], Names(cell));
}

std::string PuzzleSolutionManager::SaveAnswer() const {
  const std::string text = WriteAnswer(answer_) + '#';
  PuzzleState().SaveSolutionToFile(text);
  return text;
}

}  // namespace puzzle
