#pragma once

#include <string>

#include "records/puzzle_info.h"
#include "requests/request_task.h"

namespace requests {

// Uploads a level from the editor; succeeds with the id that the server gave it.
class SavePuzzleTask : public Request<std::string> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:savepuzzle",
      .id_prefix = "SavePuzzle",
      .default_error = kSaveFailed,
  };

  explicit SavePuzzleTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus SavePuzzle(const records::Jid& server, const records::SavePuzzleInfo& level) {
    return Build(server,
                 {{"world", level.World}, {"puzzle", level.Puzzle}, {"solution", level.Solution}});
  }

 private:
  void ReadResult(Reader query) override {
    // On success the editor lets go of the level, so a reply without an id must not count as one.
    const std::string id = query.Text("puzzle_id");
    if (!id.empty()) Succeed(id);
  }
};

}  // namespace requests
