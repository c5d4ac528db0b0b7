/*
 * Keeps the level set as two parallel catalogues, questions and solutions, with one list of
 * strings a world. The constructor fills both from the built-in table, and the editors' choice is
 * appended behind, so index 50 is a world's first such level. A replacement touches only indexes 0
 * to 49.
 */
#include "state/levels/puzzles.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/service.h"
#include "records/puzzle_info.h"
#include "state/levels/built_in_levels.h"
#include "state/ports.h"

namespace state {
namespace {

using records::PuzzleInfo;

// `text` picks the field to copy. Both catalogues are filled by the same walk with the same skips,
// which keeps their indexes matched. A repeated call appends the levels again.
void AppendEditorsChoice(Puzzles::Catalogue& catalogue, std::string PuzzleInfo::*text) {
  const auto* hub = base::Find<HubPort>();
  if (!hub) return;
  for (const auto& levels : hub->EditorsChoice()) {
    for (const auto& level : levels) {
      if (base::HasIndex(catalogue, level->World)) {
        catalogue[level->World].push_back((*level).*text);
      } else {
        base::LogWarning("Skipped an editors' choice level of world {}", level->World);
      }
    }
  }
}

}  // namespace

Puzzles::Puzzles() : puzzles(kWorldCount), puzzleSolutions(kWorldCount) {
  for (int world = 0; world < kWorldCount; ++world) {
    for (const auto& level : kBuiltInLevels[world]) {
      puzzles[world].emplace_back(level.question);
      puzzleSolutions[world].emplace_back(level.answer);
    }
  }
}

// A level counts only once both catalogues hold it, so an appended question without its solution
// is not there yet.
bool Puzzles::HasLevel(int world, int level) const {
  return base::HasIndex(puzzles, world) && base::HasIndex(puzzles[world], level) &&
         base::HasIndex(puzzleSolutions[world], level);
}

const std::string& Puzzles::GetCurrentPuzzle(int world, int level) const {
  return puzzles.at(world).at(level);
}

const std::string& Puzzles::GetCurrentPuzzleSolution(int world, int level) const {
  return puzzleSolutions.at(world).at(level);
}

bool Puzzles::UpdateLocalPuzzle(int world, int level, std::string question, std::string solution) {
  // The editors' choice that follows a world's own levels is not the set's to replace.
  if (!HasLevel(world, level) || level >= kLevelsPerWorld) {
    base::LogError("exception: there is no level {} in world {}, so it is skipped", level, world);
    return false;
  }
  puzzles[world][level] = std::move(question);
  puzzleSolutions[world][level] = std::move(solution);
  return true;
}

void Puzzles::AddEditorsPuzzle() { AppendEditorsChoice(puzzles, &PuzzleInfo::Question); }

void Puzzles::AddEditorsPuzzleSolutions() {
  AppendEditorsChoice(puzzleSolutions, &PuzzleInfo::Solution);
}

}  // namespace state
