/*
 * Adds its own namespace and id prefix to LevelReport, which does the rest: a reply succeeds with
 * true or not at all, so no handler is given a false to deal with.
 */
#pragma once

#include <string>

#include "requests/levels/level_report.h"

namespace requests {

// Reports a community level as solved.
class UpdateLevelSolvedInfoTask : public LevelReport {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:updatelevelsolvedinfo",
      .id_prefix = "UpdateLevelSolved",
      .default_error = kSolvedInfoFailed,
  };

  explicit UpdateLevelSolvedInfoTask(xmpp::Task& parent) : LevelReport(parent, kKind) {}

  BuildStatus UpdateLevelSolved(const records::Jid& server, const std::string& puzzle_id) {
    return Report(server, puzzle_id);
  }
};

}  // namespace requests
