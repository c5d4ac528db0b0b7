/*
 * Copies the built-in level table into owned records, world by world, 150 in all, each tagged with
 * its world and level; each call builds a new list.
 */
#include "state/levels/built_in_level_list.h"

#include "state/levels/built_in_levels.h"

namespace state {

std::vector<records::DefaultPuzzleInfo> BuiltInLevelList() {
  std::vector<records::DefaultPuzzleInfo> list;
  for (int world = 0; world < kWorldCount; ++world) {
    for (int level = 0; level < kLevelsPerWorld; ++level) {
      const auto& [question, answer] = kBuiltInLevels[world][level];
      list.push_back({std::string(question), std::string(answer), world, level});
    }
  }
  return list;
}

}  // namespace state
