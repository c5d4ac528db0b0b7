#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Counts one play of a community level.
class UpdateLevelPlayCountTask : public Request<bool> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:updatelevelplaycount",
      .id_prefix = "UpdateLevelCount",
      .default_error = kSolvedInfoFailed,
  };

  explicit UpdateLevelPlayCountTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus UpdateLevelCount(const records::Jid& server, const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }

 private:
  void ReadResult(Reader query) override {
    if (query.Bool("is_success")) Succeed(true);
  }
};

}  // namespace requests
