/*
 * Runs levels through the game's own scene and turns each ending into a word. The constructor
 * builds one table, which Play reuses for question after question: it loads the level, places the
 * answer's powers, lets Run step the stage until the hero's fate is known, and stops him again.
 */
#include "level_tool/play.h"

#include <iostream>

#include "engine/scene/find.h"
#include "puzzle/level/pattern_reader.h"
#include "puzzle/level/question.h"
#include "puzzle/level/solution.h"
#include "puzzle/powers/power_manager.h"
#include "scenes/play/play_board.h"
#include "shell/services/audio_manager.h"

namespace level_tool {
namespace {

using puzzle::RunEnding;

constexpr int kMostSteps = 300;

std::string_view WordFor(RunEnding ending) {
  if (ending == RunEnding::kHome) return "win";
  return ending == RunEnding::kFall ? "fall" : "explode";
}

}  // namespace

PlayTable::PlayTable(puzzle::PlayerSpeed speed, engine::Seconds frame) : frame_(frame) {
  engine::Node& table = engine::SceneRoot().AddInactiveChild("PlayTable");
  board_ = scenes::BuildPlayBoard(table);
  hero_ = board_->Get<puzzle::PowerManager>().playerController;
  // Enabled, these would look for a player's preferences and for the level that a menu chose.
  table.Add<shell::AudioManager>().SetEnabled(false);
  board_->Get<puzzle::Question>().SetEnabled(false);
  board_->Get<puzzle::Solution>().SetEnabled(false);
  table.Child("Ambience").SetActive(false);
  table.SetActive(true);
  // ToggleSpeed switches and does not set, so it is called only when the speed differs.
  if (hero_->CurrentSpeed() != speed) hero_->ToggleSpeed();
}

std::string_view PlayTable::Play(std::string_view question, std::string_view answer) {
  board_->Get<puzzle::PatternReader>().LoadTempPuzzle(question);
  if (!board_->Get<puzzle::Question>().HasLevel()) return "invalid";

  auto& powers = board_->Get<puzzle::PowerManager>();
  powers.RefreshCurrentPuzzle();
  for (const auto& step : puzzle::PlacementsOf(puzzle::ReadAnswer(answer))) powers.Place(step);
  const std::string_view word = Run();
  hero_->StopGame();
  return word;
}

std::string_view PlayTable::Run() {
  int steps = 0;
  std::optional<RunEnding> ending;
  // Both subscriptions come before PlayGame, so that no early event is missed.
  const auto counting = hero_->StepBegan.Subscribe([&] { ++steps; });
  const auto watching = hero_->RunDecided.Subscribe([&](RunEnding how) { ending = how; });
  hero_->PlayGame();
  do {
    stage_.Step(frame_);
  } while (!ending && steps <= kMostSteps);
  // Within the step limit the loop can only have ended through `ending`, so it holds a value here.
  return steps <= kMostSteps ? WordFor(*ending) : "loop";
}

int Play() {
  PlayTable table;
  for (std::string line; std::getline(std::cin, line);) {
    const std::string_view text = base::Trim(line);
    // A line without a gap is all question, with an empty answer.
    const std::size_t gap = std::min(text.find_first_of(" \t"), text.size());
    std::cout << table.Play(text.substr(0, gap), base::Trim(text.substr(gap))) << std::endl;
  }
  return 0;
}

}  // namespace level_tool
