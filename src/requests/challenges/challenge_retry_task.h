/*
 * Sends the request for one more attempt at a challenge, which it names by puzzle id and
 * challenger id together. An empty puzzle id is refused before Build is reached, so no request is
 * made for it.
 */
#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Buys another attempt at a received challenge.
class ChallengeRetryTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:retrychallenge",
      .id_prefix = "RetryChallenge",
      .default_error = "Error occured in retry challenge",
  };

  explicit ChallengeRetryTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus RetryChallenge(const records::Jid& server, const std::string& challenger_id,
                             const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}, {"challenger_id", challenger_id}});
  }
};

}  // namespace requests
