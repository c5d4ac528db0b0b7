// The player's friends in name order, and the ways to look one up. Every look-up answers null when
// nobody matches, and the first in the list when several do.
//
// A player may have thousands of friends, so nothing here walks the list per friend: the look-ups
// go through indexes that follow each friend's id and address as they change, and a newcomer's
// place is found by a binary search.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/clock.h"
#include "base/signal.h"
#include "records/friend.h"

namespace state {

class FriendStore {
 public:
  FriendStore() = default;
  // The indexes watch the friends on behalf of this store.
  FriendStore(const FriendStore&) = delete;
  FriendStore& operator=(const FriendStore&) = delete;

  void ClearStore();
  // True when a friend with that id was there already; nothing is added then.
  bool AddFriend(std::shared_ptr<records::Friend> added);
  // Online friends first, then by name.
  void SortFriendList();

  const records::FriendList& RealBuddyList() const { return friends_; }
  // In place of the whole list, one put together by hand, kept in its own order and filed afresh.
  // Empty entries are left out.
  void Replace(records::FriendList friends);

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
  using Bucket = records::FriendList;
  using Index = std::unordered_map<std::string, Bucket>;

  // The keys under which one friend is filed.
  struct Filed {
    std::shared_ptr<records::Friend> person;
    std::optional<std::string> id;
    std::optional<std::string> address;
    std::optional<std::string> node;
    base::Subscription watching;
  };

  void File(const std::shared_ptr<records::Friend>& person) const;
  void FileId(Filed& filed) const;
  void FileAddress(Filed& filed) const;
  void Refile(const records::Friend& person, std::string_view property) const;
  std::shared_ptr<records::Friend> FirstIn(const Index& index, const std::string& key) const;
  std::size_t PlaceFor(const records::Friend& added);

  records::FriendList friends_;
  records::FriendList found_;
  // Kept up to date as friends change, from inside their change notices.
  mutable std::unordered_map<const records::Friend*, Filed> filed_;
  mutable Index by_id_;
  mutable Index by_address_;
  mutable Index by_node_;
  // For each place in the list, the friend whose name sorts last up to it. These names never fall
  // along the list, so the first friend whose name sorts after a newcomer's is found by a binary
  // search among them, however the list was sorted. Renaming a friend or sorting makes them stale.
  std::vector<const records::Friend*> last_names_;
  mutable bool last_names_stale_ = false;
};

}  // namespace state
