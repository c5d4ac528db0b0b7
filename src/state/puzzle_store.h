// The level lists that the server sent in this run, one for each kind of level.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "records/puzzle_info.h"

namespace state {

class PuzzleStore {
 public:
  void AddPuzzle(std::shared_ptr<records::PuzzleInfo> puzzle, records::PuzzleType type);
  void AddPuzzleRange(records::PuzzleList puzzles, records::PuzzleType type);

  // Empty when the kind has no entry.
  const records::PuzzleList& ListOf(records::PuzzleType type) const;
  // Null when there is no such level.
  std::shared_ptr<records::PuzzleInfo> GetPuzzleByIndex(int index, records::PuzzleType type) const;
  std::shared_ptr<records::PuzzleInfo> GetPuzzleById(std::string_view id,
                                                     records::PuzzleType type) const;

  // Created levels that have no server id yet stay.
  void ClearStore(records::PuzzleType type);
  void ClearStoreAll() { PuzzleList.clear(); }
  // Gives levels made offline the server ids of `uploaded`, matching them by local id.
  void SyncLocalCreatedPuzzles(const records::PuzzleList& uploaded);

  // A kind has no entry until a level of it is added.
  std::map<records::PuzzleType, records::PuzzleList> PuzzleList;
};

}  // namespace state
