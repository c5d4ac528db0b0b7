/*
 * Sends a friend's id with the number of lives to take and reports the id and number that the
 * reply gives.
 */
#pragma once

#include <string>

#include "records/lives.h"
#include "requests/request_task.h"

namespace requests {

// Takes lives that a friend has sent; succeeds with the friend's id and their number.
class RedeemLifeTask : public Request<std::string, int> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:redeemlife",
      .id_prefix = "RedeemLife",
      .default_error = kSaveFailed,
  };

  explicit RedeemLifeTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus RedeemLife(const records::Jid& server, const records::AskForLifeFriend& sender) {
    // Only the id is checked here; the count is passed on as it is.
    if (sender.FriendId.empty()) return Refuse("User or Friend id cannot be null");
    return Build(server, {Undeclared({"friend_id", sender.FriendId}),
                          Undeclared({"count", sender.ReceivedLives})});
  }

 private:
  void ReadResult(Reader query) override {
    const std::string id = query.Text("friend_id");
    // The number is the reply's and may differ from the one sent; if missing or unreadable it is
    // reported as 0.
    if (!id.empty()) Succeed(id, query.Int("count"));
  }
};

}  // namespace requests
