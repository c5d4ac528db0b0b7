/*
 * Asks for the editors' levels under optional filters and reads back the list with its hash. The
 * type asked for is remembered in asked_, which ReadResult falls back on when the reply names no
 * readable type, so the request has to be built before its reply is read.
 */
#pragma once

#include <string>

#include "records/puzzle_info.h"
#include "requests/levels/puzzle_fields.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the editors' choice: its levels and the hash of the list.
class GetEditorsChoicePuzzlesTask : public Request<records::PuzzleList, std::string> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:geteditorspuzzles",
      .id_prefix = "GetEditorsPuzzles",
      .default_error = "Error occured while getting puzzle",
  };

  explicit GetEditorsChoicePuzzlesTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetEditorsChoicePuzzles(const records::Jid& server,
                                      const records::PuzzleQuery& filter) {
    // A type that does not parse leaves asked_ as it was, which is DEFAULT on a fresh task.
    asked_ = base::ParseEnum<records::PuzzleType>(filter.Type).value_or(asked_);
    // The filter's World stands in for the hash of the list already held.
    return Build(server,
                 {UnlessEmpty("ptype", filter.Type), UnlessEmpty("puzzlesHash", filter.World),
                  UnlessEmpty("level", filter.Level), UnlessEmpty("puzzle_id", filter.Id)});
  }

 private:
  void ReadResult(Reader query) override {
    const records::PuzzleType type = query.Enum("ptype", asked_);
    records::PuzzleList levels;
    for (const Reader entry : query.Child("Puzzles").Children("puzzle")) {
      levels.push_back(ReadPuzzle(entry, type));
    }
    // A missing or empty "Puzzles" is still a success, with no levels.
    Succeed(levels, query.Text("puzzlesHash"));
  }

  records::PuzzleType asked_ = records::PuzzleType::DEFAULT;
};

}  // namespace requests
