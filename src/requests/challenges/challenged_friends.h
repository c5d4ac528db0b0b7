// The friends who already hold a challenge on a level. The reply names them by id only, and the
// friend store belongs to the main thread: so the ids cross over, and are looked up there.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace records {
class ChallengedFriend;
}
namespace state {
class FriendStore;
}

namespace requests {

struct ChallengedFriendEntry {
  std::string FriendId;
  std::string Status;
};

// The entries that name a friend in `store`, in their order. Main thread only.
std::vector<std::shared_ptr<records::ChallengedFriend>> FindChallengedFriends(
    const std::vector<ChallengedFriendEntry>& entries, const state::FriendStore& store);

}  // namespace requests
