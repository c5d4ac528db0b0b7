/*
 * Sends a request without fields and turns the three counts of the reply into one record.
 */
#pragma once

#include "records/puzzle_info.h"
#include "requests/request_task.h"

namespace requests {

// Asks how many levels each of the my-levels tabs holds.
class MyLevelsCountTask : public Request<records::MyLevelsCountInfo> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getmylevelscount",
      .id_prefix = "GetMyLevelsCount",
      .default_error = kSomethingWentWrong,
      .timeout_text = kTaskTimeout,
  };

  explicit MyLevelsCountTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetMyLevelsCount(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    // Int gives 0 for whatever is missing, so without this check a reply lacking its query would
    // pass for three empty tabs. A single missing count does read as 0.
    if (!query) return;
    Succeed({.CreatedLevelsCount = query.Int("created_count"),
             .FavouriteLevelsCount = query.Int("favourite_count"),
             .ByFriendsLevelsCount = query.Int("friends_count")});
  }
};

}  // namespace requests
