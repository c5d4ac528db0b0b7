/*
 * Asks, without fields, for the friends already approached and makes one record of each "Friends"
 * entry, with the friend's id and the time remaining.
 */
#pragma once

#include <vector>

#include "base/text.h"
#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Lists the friends whom the player has asked for a life already.
class GetAskForLifeFriendsTask : public Request<std::vector<records::AskForLifeFriend>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:askforlifefriends",
      .id_prefix = "GetAskForLifeFriends",
      .default_error = kSomethingWentWrong,
  };

  explicit GetAskForLifeFriendsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetAskForLifeFriends(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    std::vector<records::AskForLifeFriend> friends;
    for (const Reader entry : query.Children("Friends")) {
      // The prefix is dropped, so "fb_123" becomes "123", and an id without it stays as it is. A
      // time that is missing or unreadable becomes 0.
      friends.push_back({.FriendId = base::ReplaceAll(entry.Text("fbid"), "fb_", ""),
                         .TimeRemaining = entry.Number("remaining_time")});
    }
    Succeed(friends);
  }
};

}  // namespace requests
