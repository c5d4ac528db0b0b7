/*
 * Turns question strings into levels for the Question on the same node: a single one becomes the
 * current level, while those of the local file join its catalogue.
 */
#include "puzzle/level/pattern_reader.h"

#include "puzzle/level/question.h"
#include "shell/services/puzzle_state.h"

namespace puzzle {

using shell::PuzzleState;

void PatternReader::LoadTempPuzzle(std::string_view question) {
  node().Get<Question>().AssignTempPuzzle(ReadQuestion(question));
}

void PatternReader::LoadPuzzles() {
  auto records = base::Split(PuzzleState().LoadPuzzleFromFile().value_or(""), ';');
  records.pop_back();  // Each record is followed by its semicolon.
  const int count = static_cast<int>(records.size());
  if (std::exchange(oldNumOfPuzzles, count) == count) return;
  for (const std::string& record : records) {
    // A record that does not read is skipped, though it still counts towards `count`.
    if (const auto level = ReadQuestion(record)) node().Get<Question>().AddQuestionToList(*level);
  }
}

}  // namespace puzzle
