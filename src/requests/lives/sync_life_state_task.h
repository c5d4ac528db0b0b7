/*
 * Packs the journal lines into one request and leaves the reply to AcknowledgedRequest.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "requests/request_task.h"

namespace requests {

// Uploads the lines of the life journal.
class SyncLifeStateTask : public AcknowledgedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:syncLife",
      .id_prefix = "SyncLifeStateTask",
      .default_error = kSaveFailed,
  };

  explicit SyncLifeStateTask(xmpp::Task& parent) : AcknowledgedRequest(parent, kKind) {}

  BuildStatus SyncLifeState(const records::Jid& server, const std::vector<std::string>& lines) {
    Fields entries;
    // Each line becomes a field of its own, unparsed and in the order given, so two lines make two
    // "lifeLog" fields. Without lines the group has no entries.
    for (const std::string& line : lines) entries.emplace_back("lifeLog", line);
    return Build(server, {Group("lifeLogs", std::move(entries))});
  }
};

}  // namespace requests
