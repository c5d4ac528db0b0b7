#pragma once

#include <memory>

#include "records/puzzle_info.h"
#include "requests/reader.h"

namespace requests {

// What every level list tells of one of its levels.
inline std::shared_ptr<records::PuzzleInfo> ReadPuzzle(Reader puzzle, records::PuzzleType type) {
  return Share<records::PuzzleInfo>({
      .Type = type,
      .PuzzleId = puzzle.Text("puzzle_id"),
      .Creator = puzzle.Text("creator"),
      .Rating = puzzle.Int("rating"),
      .Question = puzzle.Text("grid"),
      .Solution = puzzle.Text("solution"),
      .World = puzzle.Int("world"),
      .Level = puzzle.Int("level"),
  });
}

}  // namespace requests
