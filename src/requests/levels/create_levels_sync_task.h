/*
 * Sends a batch of offline levels in one request and reads back which of them the server took.
 * SyncCreatedLevels tags each level with its local id, and ReadResult builds records that hold
 * both that id and the new server id, so a caller can match them with its own copies. The result
 * comes from the reply alone; nothing of the request is kept here.
 */
#pragma once

#include <utility>
#include <vector>

#include "records/puzzle_info.h"
#include "requests/request_task.h"

namespace requests {

// Uploads the levels made offline; succeeds with those that now have a server id.
class CreateLevelsSyncTask : public Request<records::PuzzleList> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:createlevelssync",
      .id_prefix = "SyncCreatedLevels",
      .default_error = kSaveFailed,
  };

  explicit CreateLevelsSyncTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus SyncCreatedLevels(const records::Jid& server,
                                const std::vector<records::PuzzleInfo>& levels) {
    Fields entries;
    // An empty vector is not turned away: Build is still called, with a group that has no entries.
    for (const auto& level : levels) {
      entries.push_back(Group("puzzle", {{"local_id", level.LocalSavedId},
                                         {"question", level.Question},
                                         {"solution", level.Solution},
                                         {"world", level.World}}));
    }
    return Build(server, {Group("puzzles", std::move(entries))});
  }

 private:
  void ReadResult(Reader query) override {
    const Reader list = query.Child("puzzles");
    // A reply without the list is no success, while a list in which no entry has an id succeeds
    // with an empty result.
    if (!list) return;
    records::PuzzleList uploaded;
    for (const Reader entry : list.Children("puzzle")) {
      records::PuzzleInfo level{.PuzzleId = entry.Text("puzzle_id"),
                                .Question = entry.Text("question"),
                                .Solution = entry.Text("solution"),
                                .World = entry.Int("world"),
                                .LocalSavedId = entry.Text("local_id")};
      // The device's copy of every level listed is deleted, and may be the only one.
      if (!level.PuzzleId.empty()) uploaded.push_back(Share(std::move(level)));
    }
    Succeed(uploaded);
  }
};

}  // namespace requests
