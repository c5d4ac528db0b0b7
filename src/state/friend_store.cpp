#include "state/friend_store.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "base/unicode.h"

namespace state {
namespace {

using records::Friend;
using records::FriendList;

template <class Test>
std::shared_ptr<Friend> FirstWho(const FriendList& friends, Test test) {
  const auto found = std::ranges::find_if(friends, [&](const auto& one) { return test(*one); });
  return found == friends.end() ? nullptr : *found;
}

template <class Test>
FriendList AllWho(const FriendList& friends, Test test) {
  FriendList found;
  std::ranges::copy_if(friends, std::back_inserter(found),
                       [&](const auto& one) { return test(*one); });
  return found;
}

}  // namespace

void FriendStore::ClearStore() {
  friends_.clear();
  found_.clear();
  CreatedAt.reset();
}

bool FriendStore::AddFriend(std::shared_ptr<Friend> added) {
  const auto has_same_id = [&](const Friend& stored) {
    return base::EqualsIgnoreCase(stored.FriendId(), added->FriendId());
  };
  if (FirstWho(friends_, has_same_id)) return true;
  // Not a binary search: SortFriendList may have put those online first.
  const auto place = std::ranges::find_if(
      friends_, [&](const auto& stored) { return added->CompareTo(*stored) < 0; });
  friends_.insert(place, std::move(added));
  return false;
}

void FriendStore::SortFriendList() {
  std::ranges::stable_sort(friends_, records::FriendListSorter{});
}

std::shared_ptr<Friend> FriendStore::GetFriend(std::string_view id) const {
  if (id.empty()) return nullptr;
  return FirstWho(friends_,
                  [&](const Friend& one) { return base::EqualsIgnoreCase(one.FriendId(), id); });
}

std::shared_ptr<Friend> FriendStore::GetFriendByJabberId(const records::Jid& jid) const {
  return FirstWho(friends_, [&](const Friend& one) {
    return one.FriendJid() && one.FriendJid()->BareEquals(jid);
  });
}

std::shared_ptr<Friend> FriendStore::GetFriendByJabberId(std::string_view jid) const {
  return jid.empty() ? nullptr : GetFriendByJabberId(records::Jid(jid));
}

std::shared_ptr<Friend> FriendStore::getFriendByNode(std::string_view node) const {
  if (node.empty()) return nullptr;
  return FirstWho(friends_, [&](const Friend& one) {
    return one.FriendJid() && one.FriendJid()->Node() == node;
  });
}

void FriendStore::FindFriendByName(std::string_view prefix) {
  const std::string wanted = base::SearchForm(prefix);
  found_ = AllWho(friends_, [&](const Friend& one) {
    return base::SearchForm(one.FriendName()).starts_with(wanted);
  });
}

FriendList FriendStore::GetGameFriends(const FriendList& friends) {
  return AllWho(friends, [](const Friend& one) { return one.IsGameFriend(); });
}

FriendList FriendStore::GetNonGameFriends(const FriendList& friends) {
  return AllWho(friends, [](const Friend& one) { return !one.IsGameFriend(); });
}

}  // namespace state
