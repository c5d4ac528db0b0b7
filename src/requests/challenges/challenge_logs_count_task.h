/*
 * Sends a query without fields and turns the four counts in its reply into one record.
 */
#pragma once

#include "records/challenge_info.h"
#include "requests/request_task.h"

namespace requests {

// Asks how many challenges the player has received, sent, won and lost.
class ChallengeLogsCountTask : public Request<records::ChallengeLogCountInfo> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getchallengelogcount",
      .id_prefix = "GetChallengeLogCount",
      .default_error = kSomethingWentWrong,
      .timeout_text = kTaskTimeout,
  };

  explicit ChallengeLogsCountTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetChallengeLogCount(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    // Without this check, a result with no query would be reported as counts that the server never
    // gave.
    if (!query) return;
    Succeed({.ReceivedChallengesCount = query.Int("received_count"),
             .SentChallengesCount = query.Int("sent_count"),
             .WonChallengesCount = query.Int("won_count"),
             .LostChallengesCount = query.Int("lost_count")});
  }
};

}  // namespace requests
