// The player's friends in name order, and the ways to look one up. Every look-up answers null when
// nobody matches.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/clock.h"
#include "records/friend.h"

namespace state {

class FriendStore {
 public:
  void ClearStore();
  // True when a friend with that id was there already; nothing is added then.
  bool AddFriend(std::shared_ptr<records::Friend> added);
  // Online friends first, then by name.
  void SortFriendList();

  records::FriendList& RealBuddyList() { return friends_; }
  const records::FriendList& RealBuddyList() const { return friends_; }

  // Ids are compared ignoring case, addresses exactly but without their resource.
  std::shared_ptr<records::Friend> GetFriend(std::string_view id) const;
  std::shared_ptr<records::Friend> GetFriendByJabberId(const records::Jid& jid) const;
  std::shared_ptr<records::Friend> GetFriendByJabberId(std::string_view jid) const;
  std::shared_ptr<records::Friend> getFriendByNode(std::string_view node) const;

  // Fills FindList with the friends whose name begins with `prefix`, in any case and whichever way
  // its accents were written.
  void FindFriendByName(std::string_view prefix);
  const records::FriendList& FindList() const { return found_; }

  // Those who play the game, and those who do not.
  static records::FriendList GetGameFriends(const records::FriendList& friends);
  static records::FriendList GetNonGameFriends(const records::FriendList& friends);

  // When the hub last filled the store from the leaderboard.
  std::optional<base::WallTime> CreatedAt;

 private:
  records::FriendList friends_;
  records::FriendList found_;
};

}  // namespace state
