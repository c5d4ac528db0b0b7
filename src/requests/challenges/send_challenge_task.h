/*
 * Sends one challenge for a puzzle to several friends at once. Both the puzzle id and the list of
 * friend ids must be non-empty, and the puzzle id is checked first, so it decides the error when
 * both are empty.
 */
#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Challenges `friend_count` friends, whose ids are joined by commas, to a level.
class SendChallengeTask : public ConfirmedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:sendchallenge",
      .id_prefix = "SendChallenge",
      .default_error = kFavouriteFailed,
  };

  explicit SendChallengeTask(xmpp::Task& parent) : ConfirmedRequest(parent, kKind) {}

  BuildStatus SendChallenge(const records::Jid& server, const std::string& user_ids,
                            const std::string& puzzle_id, int friend_count) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    if (user_ids.empty()) return Refuse(kNoUserId);
    // The count is sent as given and not worked out from `user_ids`, so the caller must keep the
    // two in step: "12,34" goes with 2.
    return Build(server,
                 {{"user_id", user_ids}, {"puzzle_id", puzzle_id}, {"count", friend_count}});
  }
};

}  // namespace requests
