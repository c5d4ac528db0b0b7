#pragma once

#include "records/puzzle_info.h"
#include "requests/levels/puzzle_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches one of the level lists. Every outcome names the list, so that it finds its tab.
class GetPuzzlesTask : public TaggedRequest<records::PuzzleType, records::PuzzleList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getpuzzles",
      .id_prefix = "GetPuzzles",
      .default_error = kSaveFailed,
  };

  explicit GetPuzzlesTask(xmpp::Task& parent) : TaggedRequest(parent, kKind) {}

  BuildStatus GetPuzzles(const records::Jid& server, const records::PuzzleQuery& filter) {
    asked_ = MemberByNameOrNumber(filter.Type, base::ParseEnum<records::PuzzleType>)
                 .value_or(records::PuzzleType::DEFAULT);
    return Build(server, {UnlessEmpty("ptype", filter.Type), UnlessEmpty("world", filter.World),
                          UnlessEmpty("level", filter.Level), UnlessEmpty("puzzle_id", filter.Id)});
  }

 private:
  void ReadResult(Reader query) override {
    const records::PuzzleType type = query.Enum("ptype", asked_);
    records::PuzzleList levels;
    for (const Reader entry : query.Children("puzzle")) {
      auto& level = *levels.emplace_back(ReadPuzzle(entry, type));
      level.IsFavourite = entry.Flag("isFavourite");
    }
    // A success tells its type through its levels alone, so an empty list travels as an error.
    if (levels.empty()) return Fail("0 Puzzles");
    Succeed(levels);
  }

  void ReadError(Reader query) override { asked_ = query.Enum("ptype", asked_); }
};

}  // namespace requests
