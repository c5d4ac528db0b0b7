/*
 * Joins the ids and statuses of a server reply with what the friend store knows of each friend,
 * and returns new ChallengedFriend records.
 */
#include "requests/challenges/challenged_friends.h"

#include "records/friend.h"
#include "state/friend_store.h"

namespace requests {

std::vector<std::shared_ptr<records::ChallengedFriend>> FindChallengedFriends(
    const std::vector<ChallengedFriendEntry>& entries, const state::FriendStore& store) {
  std::vector<std::shared_ptr<records::ChallengedFriend>> friends;
  for (const ChallengedFriendEntry& entry : entries) {
    const auto known = store.GetFriend(entry.FriendId);
    // An id unknown to the store is skipped, so the result can be shorter than `entries` and must
    // not be matched to it by index.
    if (!known) continue;
    // A friend without a jid gets an empty text here; the check keeps a null from being
    // dereferenced.
    const std::string jid = known->FriendJid() ? known->FriendJid()->Str() : "";
    friends.push_back(std::make_shared<records::ChallengedFriend>(
        known->Gender, known->FriendName(), known->FriendId(), jid));
    friends.back()->SetStatus(entry.Status);
  }
  return friends;
}

}  // namespace requests
