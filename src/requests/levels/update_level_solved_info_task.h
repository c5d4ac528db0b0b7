#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Reports a community level as solved.
class UpdateLevelSolvedInfoTask : public Request<bool> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:updatelevelsolvedinfo",
      .id_prefix = "UpdateLevelSolved",
      .default_error = kSolvedInfoFailed,
  };

  explicit UpdateLevelSolvedInfoTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus UpdateLevelSolved(const records::Jid& server, const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }

 private:
  void ReadResult(Reader query) override {
    if (query.Bool("is_success")) Succeed(true);
  }
};

}  // namespace requests
