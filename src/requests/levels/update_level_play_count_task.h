/*
 * Supplies the names of the request and hands the level id to LevelReport, which refuses an empty
 * id, builds the query and succeeds only if the reply's "is_success" reads as true.
 */
#pragma once

#include <string>

#include "requests/levels/level_report.h"

namespace requests {

// Counts one play of a community level.
class UpdateLevelPlayCountTask : public LevelReport {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:updatelevelplaycount",
      .id_prefix = "UpdateLevelCount",
      .default_error = kSolvedInfoFailed,
  };

  explicit UpdateLevelPlayCountTask(xmpp::Task& parent) : LevelReport(parent, kKind) {}

  BuildStatus UpdateLevelCount(const records::Jid& server, const std::string& puzzle_id) {
    return Report(server, puzzle_id);
  }
};

}  // namespace requests
