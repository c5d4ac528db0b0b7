/*
 * Holds the parsed answer that the hints read, taken either from a handed-over level or from the
 * level set, and updates the level set's own answers.
 */
#include "puzzle/level/solution.h"

#include "puzzle/level/question.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/files/serializer.h"

namespace puzzle {

using shell::PuzzleState;

void Solution::AddTempSolution(std::optional<std::string_view> text) {
  current_ = ReadAnswer(text ? *text : PuzzleState().tempSolution);
}

void Solution::SetCurrentSolution() {
  const state::Puzzles& level_set = PuzzleState().p;
  // Cleared before the check, so that a missing level does not keep the answer of the one before
  // it.
  current_ = {};
  if (!level_set.HasLevel(Question::currentWorld, Question::currentLevel)) return;
  AddTempSolution(
      level_set.GetCurrentPuzzleSolution(Question::currentWorld, Question::currentLevel));
}

void Solution::AddEditorsPuzzle() { PuzzleState().p.AddEditorsPuzzleSolutions(); }

void Solution::UpdateLocalSolution() {
  const auto& hash = state::AppSettings::CurrentLevelHashKey;
  if (hash.Get() == hash.fallback) return;
  const auto saved =
      state::Serializer::Load<state::DefaultPuzzles>(state::AppData::CURRENT_LEVEL_SET_PATH());
  if (!saved) return;
  state::Puzzles& level_set = PuzzleState().p;
  for (const auto& level : saved->savedPuzzles) {
    // Saved levels that the present set lacks are passed over; the others have their answers
    // overwritten.
    if (!level_set.HasLevel(level.World, level.Level)) continue;
    level_set.puzzleSolutions[level.World].at(level.Level) = level.Solution;
  }
}

void Solution::OnEnable() {
  // For a level of the set nothing is read here: SetCurrentSolution has to be called.
  if (PuzzleState().isTempPuzzle) AddTempSolution();
}

}  // namespace puzzle
