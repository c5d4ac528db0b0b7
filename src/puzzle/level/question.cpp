#include "puzzle/level/question.h"

#include <algorithm>

#include "base/log.h"
#include "platform/preferences.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/level/pattern_reader.h"
#include "shell/services/puzzle_state.h"

namespace puzzle {

using shell::PuzzleState;

void Question::AddDefaultPuzzle() {
  const state::Puzzles& level_set = PuzzleState().p;
  if (!level_set.HasLevel(currentWorld, currentLevel)) {
    base::LogError("The level set has no level {} in world {}", currentLevel, currentWorld);
    return AssignTempPuzzle(std::nullopt);
  }
  auto level = ReadQuestion(level_set.GetCurrentPuzzle(currentWorld, currentLevel));
  // A level of the set is played, hinted and counted in the world that lists it, whichever world
  // its string names.
  if (level && level->world != currentWorld) {
    base::LogWarning("Level {} of world {} names world {}; it is played in world {}", currentLevel,
                     currentWorld, level->world, currentWorld);
    level->world = currentWorld;
  }
  AssignTempPuzzle(level);
}

void Question::AddTempPuzzle() {
  node().Get<PatternReader>().LoadTempPuzzle(PuzzleState().tempPuzzle);
}

void Question::AssignTempPuzzle(const std::optional<Level>& level) {
  has_level_ = level.has_value();
  if (!level) return;
  current_ = *level;
  currentWorld = level->world;
}

void Question::OnEnable() {
  const auto& preferences = base::Use<platform::Preferences>();
  currentWorld = preferences.GetInt("W");
  currentLevel = preferences.GetInt("P");
  PuzzleState().isTempPuzzle ? AddTempPuzzle() : AddDefaultPuzzle();
  // The screen still opens for a level that is not there, and needs a place to move on from.
  currentWorld = std::clamp(currentWorld, 0, kWorldCount - 1);
  currentLevel = std::clamp(currentLevel, 0, PuzzleState().GetPuzzlesInWorld(currentWorld) - 1);
  node().Get<PatternManager>().DelayedAwake(false);
}

void Question::OnDisable() { node().Get<PatternManager>().DeleteOldPattern(); }

}  // namespace puzzle
