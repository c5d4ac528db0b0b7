/*
 * Asks, without fields, who wants a life from the player and collects the ids listed in the reply.
 */
#pragma once

#include <vector>

#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Lists the friends who have asked the player for a life.
class GetRequestedLifeFriendsTask : public Request<std::vector<records::RequestedLifeFriend>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:requestedlifefriends",
      .id_prefix = "GetRequestedLifeFriends",
      .default_error = kSomethingWentWrong,
  };

  explicit GetRequestedLifeFriendsTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetRequestedLivesFriends(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    const Reader list = query.Child("Friends");
    // A missing list is no success; a list without ids succeeds and is empty.
    if (!list) return;
    std::vector<records::RequestedLifeFriend> friends;
    // Each "fbid" is an entry in itself, so its own text is read. It is kept as received, with any
    // prefix.
    for (const Reader id : list.Children("fbid")) friends.push_back({.FriendId = id.Text()});
    Succeed(friends);
  }
};

}  // namespace requests
