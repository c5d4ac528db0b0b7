/*
 * Reports one invitation and succeeds with the two ids that the reply carries, not with those that
 * were sent. An empty FacebookId is refused before anything is built.
 */
#pragma once

#include "records/invited_friend_info.h"
#include "requests/request_task.h"

namespace requests {

// Tells the server of an invitation sent through the social network.
class SendInvitedFriendTask : public Request<records::InvitedFriendInfo> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:invitedfriend",
      .id_prefix = "SendInvitedFriend",
      .default_error = kFavouriteFailed,
  };

  explicit SendInvitedFriendTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus SendInvitedFriend(const records::Jid& server,
                                const records::InvitedFriendInfo& invited) {
    if (invited.FacebookId.empty()) return Refuse("FacebookId cannot be empty.");
    return Build(server, {{"fb_id", invited.FacebookId}, {"request_id", invited.InviteRequestId}});
  }

 private:
  void ReadResult(Reader query) override {
    // The values are matched by position, the Facebook id first and then the request id. Both are
    // texts, so a swap would still compile. Without a query, Succeed is not called.
    if (query) Succeed({query.Text("fb_id"), query.Text("request_id")});
  }
};

}  // namespace requests
