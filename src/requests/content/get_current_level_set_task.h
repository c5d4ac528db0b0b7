#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/puzzle_info.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the server's whole level set.
class GetCurrentLevelSetTask : public Request<std::vector<records::DefaultPuzzleInfo>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getcurrentlevelset",
      .id_prefix = "GetCurrentLevelSet",
      .default_error = kUserUpdateFailed,
  };

  explicit GetCurrentLevelSetTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetCurrentLevelSet(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    std::vector<records::DefaultPuzzleInfo> levels;
    // Despite its name, each "puzzles" holds one level.
    for (const Reader entry : query.Children("puzzles")) {
      std::string grid = entry.Text("grid");
      std::string solution = entry.Text("solution");
      const auto world = entry.FindInt("world");
      const auto level = entry.FindInt("level");
      // An entry with no board, no answer or no place would overwrite a good level: one without
      // an answer takes the player's hints and shows nothing.
      if (grid.empty() || solution.empty() || !world || !level) continue;
      levels.push_back({std::move(grid), std::move(solution), *world, *level});
    }
    Succeed(levels);
  }
};

}  // namespace requests
