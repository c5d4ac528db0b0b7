/*
 * Asks, without fields, for the lives waiting and makes one record per sender, with the friend's
 * id and the number sent.
 */
#pragma once

#include <vector>

#include "base/text.h"
#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Lists the lives that friends have sent and that wait to be redeemed.
class GetReceivedLivesTask : public Request<std::vector<records::AskForLifeFriend>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:receivedlivesfromfriends",
      .id_prefix = "GetReceivedLives",
      .default_error = kSaveFailed,
  };

  explicit GetReceivedLivesTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetReceivedLives(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    // Keeps a reply without its query, which is no success, apart from a query without entries,
    // which succeeds with an empty list.
    if (!query) return;
    std::vector<records::AskForLifeFriend> senders;
    for (const Reader entry : query.Children("Friend")) {
      // For example, "fb_42" with a count of "3" gives FriendId "42" and ReceivedLives 3.
      senders.push_back({.FriendId = base::ReplaceAll(entry.Text("fbid"), "fb_", ""),
                         .ReceivedLives = entry.Int("count")});
    }
    Succeed(senders);
  }
};

}  // namespace requests
