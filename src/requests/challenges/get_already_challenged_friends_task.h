/*
 * Asks who holds a challenge on one puzzle and succeeds with pairs of friend id and status.
 * Nothing is looked up here: the entries have the type that FindChallengedFriends takes, which
 * turns them into friends.
 */
#pragma once

#include <string>
#include <vector>

#include "requests/challenges/challenged_friends.h"
#include "requests/request_task.h"

namespace requests {

// Asks which friends already hold a challenge on a level.
class GetAlreadyChallengedFriendstTask : public Request<std::vector<ChallengedFriendEntry>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getchallengedfriends",
      .id_prefix = "GetChallengedFriends",
      .default_error = "Error occured while fetching already challenged friends",
      .iq_type = "get",
  };

  explicit GetAlreadyChallengedFriendstTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetChallengedFriends(const records::Jid& server, const std::string& puzzle_id) {
    if (puzzle_id.empty()) return Refuse(kNoPuzzleId);
    return Build(server, {{"puzzle_id", puzzle_id}});
  }

 private:
  void ReadResult(Reader query) override {
    std::vector<ChallengedFriendEntry> friends;
    for (const Reader entry : query.Children("Friends")) {
      const std::string id = entry.Text("fbid");
      const std::string status = entry.Text("status");
      // An id is needed for the later lookup, so an entry without one is dropped, whereas a
      // missing status gets a default. Id "7" with no status becomes {"7", "Not Accepted"}; status
      // "Accepted" with no id adds nothing.
      if (!id.empty()) friends.push_back({id, status.empty() ? "Not Accepted" : status});
    }
    // A reply without "Friends" elements also succeeds, with an empty list.
    Succeed(friends);
  }
};

}  // namespace requests
