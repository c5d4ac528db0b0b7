/*
 * Keeps levels in one list per kind, sharing each level with whoever else holds it, so an id set
 * here shows everywhere. Adding creates a kind's entry, lookups leave the map alone, and clearing
 * removes an entry that has become empty. Levels must not be null, since searching and clearing
 * follow the pointers.
 */
#include "state/puzzle_store.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"

namespace state {
namespace {

using records::PuzzleInfo;
using records::PuzzleType;

// An empty id matches nothing.
std::shared_ptr<PuzzleInfo> FindBy(const records::PuzzleList& levels,
                                   std::string PuzzleInfo::*field, std::string_view id) {
  // Levels made offline have an empty PuzzleId, and would otherwise match an empty id.
  if (id.empty()) return nullptr;
  const auto found = std::ranges::find(levels, id, field);
  return found == levels.end() ? nullptr : *found;
}

}  // namespace

void PuzzleStore::AddPuzzle(std::shared_ptr<PuzzleInfo> puzzle, PuzzleType type) {
  PuzzleList[type].push_back(std::move(puzzle));
}

void PuzzleStore::AddPuzzleRange(records::PuzzleList puzzles, PuzzleType type) {
  std::ranges::move(puzzles, std::back_inserter(PuzzleList[type]));
}

std::shared_ptr<PuzzleInfo> PuzzleStore::GetPuzzleByIndex(int index, PuzzleType type) const {
  const auto& levels = ListOf(type);
  return base::HasIndex(levels, index) ? levels[index] : nullptr;
}

std::shared_ptr<PuzzleInfo> PuzzleStore::GetPuzzleById(std::string_view id, PuzzleType type) const {
  return FindBy(ListOf(type), &PuzzleInfo::PuzzleId, id);
}

const records::PuzzleList& PuzzleStore::ListOf(PuzzleType type) const {
  // Static, because a reference to it is returned.
  static const records::PuzzleList kNone;
  const auto entry = PuzzleList.find(type);
  return entry == PuzzleList.end() ? kNone : entry->second;
}

void PuzzleStore::ClearStore(PuzzleType type) {
  auto& levels = PuzzleList[type];
  std::erase_if(levels, [&](const auto& level) {
    return type != PuzzleType::CREATED || !level->PuzzleId.empty();
  });
  // The [] above creates a missing entry, which must not stay behind empty.
  if (levels.empty()) PuzzleList.erase(type);
}

void PuzzleStore::SyncLocalCreatedPuzzles(const records::PuzzleList& uploaded) {
  for (const auto& level : uploaded) {
    const auto local =
        FindBy(ListOf(PuzzleType::CREATED), &PuzzleInfo::LocalSavedId, level->LocalSavedId);
    if (!local) continue;
    base::LogInfo("puzzle local id: {}, puzzle id: {}", level->LocalSavedId, level->PuzzleId);
    // From now on ClearStore removes this level like any other.
    local->PuzzleId = level->PuzzleId;
  }
}

}  // namespace state
