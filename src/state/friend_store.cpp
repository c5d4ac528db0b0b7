#include "state/friend_store.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "base/text.h"
#include "base/unicode.h"

namespace state {
namespace {

using records::Friend;
using records::FriendList;

// Beyond this many friends under one key, the first of them is picked out of the list with a set.
constexpr std::size_t kFewUnderOneKey = 8;

template <class Test>
FriendList AllWho(const FriendList& friends, Test test) {
  FriendList found;
  std::ranges::copy_if(friends, std::back_inserter(found),
                       [&](const auto& one) { return test(*one); });
  return found;
}

// The node cannot hold an "@", so the two together name one bare address.
std::string AddressKey(const records::Jid& jid) { return jid.Node() + '@' + jid.Domain(); }

template <class Index>
void Unfile(Index& index, const std::optional<std::string>& key, const Friend* person) {
  if (!key) return;
  const auto bucket = index.find(*key);
  if (bucket == index.end()) return;
  std::erase_if(bucket->second, [&](const auto& one) { return one.get() == person; });
  if (bucket->second.empty()) index.erase(bucket);
}

}  // namespace

void FriendStore::ClearStore() {
  friends_.clear();
  found_.clear();
  filed_.clear();
  by_id_.clear();
  by_address_.clear();
  by_node_.clear();
  last_names_.clear();
  last_names_stale_ = false;
  CreatedAt.reset();
}

bool FriendStore::AddFriend(std::shared_ptr<Friend> added) {
  if (FirstIn(by_id_, base::ToLower(added->FriendId()))) return true;
  const std::size_t place = PlaceFor(*added);
  friends_.insert(friends_.begin() + static_cast<std::ptrdiff_t>(place), added);
  // Nobody before this place sorts after the newcomer, and somebody at it already did.
  last_names_.insert(last_names_.begin() + static_cast<std::ptrdiff_t>(place), added.get());
  File(added);
  return false;
}

// The first place whose last name up to it sorts after the newcomer's, or the end.
std::size_t FriendStore::PlaceFor(const Friend& added) {
  if (std::exchange(last_names_stale_, false)) {
    last_names_.clear();
    for (const auto& one : friends_) {
      const bool later = last_names_.empty() || one->CompareTo(*last_names_.back()) > 0;
      last_names_.push_back(later ? one.get() : last_names_.back());
    }
  }
  const auto place = std::ranges::partition_point(
      last_names_, [&](const Friend* last) { return added.CompareTo(*last) >= 0; });
  return static_cast<std::size_t>(place - last_names_.begin());
}

void FriendStore::SortFriendList() {
  std::ranges::stable_sort(friends_, records::FriendListSorter{});
  last_names_stale_ = true;
}

void FriendStore::Replace(FriendList friends) {
  friends_ = std::move(friends);
  std::erase(friends_, nullptr);
  filed_.clear();
  by_id_.clear();
  by_address_.clear();
  by_node_.clear();
  for (const auto& person : friends_) {
    if (!filed_.contains(person.get())) File(person);
  }
  last_names_stale_ = true;
}

void FriendStore::File(const std::shared_ptr<Friend>& person) const {
  Filed& filed = filed_[person.get()];
  filed.person = person;
  FileId(filed);
  FileAddress(filed);
  filed.watching = person->PropertyChanged.Subscribe(this, &FriendStore::Refile);
}

void FriendStore::FileId(Filed& filed) const {
  Unfile(by_id_, filed.id, filed.person.get());
  filed.id = base::ToLower(filed.person->FriendId());
  by_id_[*filed.id].push_back(filed.person);
}

void FriendStore::FileAddress(Filed& filed) const {
  const Friend* person = filed.person.get();
  Unfile(by_address_, std::exchange(filed.address, std::nullopt), person);
  Unfile(by_node_, std::exchange(filed.node, std::nullopt), person);
  if (const auto& jid = person->FriendJid()) {
    filed.address = AddressKey(*jid);
    filed.node = jid->Node();
    by_address_[*filed.address].push_back(filed.person);
    by_node_[*filed.node].push_back(filed.person);
  }
}

// A friend's id, address or name may change while the friend is in the store.
void FriendStore::Refile(const Friend& person, std::string_view property) const {
  const auto filed = filed_.find(&person);
  if (filed == filed_.end()) return;
  if (property == "FriendId") FileId(filed->second);
  if (property == "FriendJid") FileAddress(filed->second);
  if (property == "FriendName") last_names_stale_ = true;
}

// The bucket's friend that comes first in the list; none when none of them is in it.
std::shared_ptr<Friend> FriendStore::FirstIn(const Index& index, const std::string& key) const {
  const auto found = index.find(key);
  if (found == index.end() || found->second.empty()) return nullptr;
  const Bucket& bucket = found->second;
  if (bucket.size() == 1) return bucket.front();
  const auto first = [&](const auto& filed) {
    const auto person = std::ranges::find_if(friends_, filed);
    return person == friends_.end() ? nullptr : *person;
  };
  if (bucket.size() <= kFewUnderOneKey) {
    return first([&](const auto& one) { return std::ranges::find(bucket, one) != bucket.end(); });
  }
  const std::unordered_set<std::shared_ptr<Friend>> wanted(bucket.begin(), bucket.end());
  return first([&](const auto& one) { return wanted.contains(one); });
}

std::shared_ptr<Friend> FriendStore::GetFriend(std::string_view id) const {
  if (id.empty()) return nullptr;
  return FirstIn(by_id_, base::ToLower(id));
}

std::shared_ptr<Friend> FriendStore::GetFriendByJabberId(const records::Jid& jid) const {
  return FirstIn(by_address_, AddressKey(jid));
}

std::shared_ptr<Friend> FriendStore::GetFriendByJabberId(std::string_view jid) const {
  return jid.empty() ? nullptr : GetFriendByJabberId(records::Jid(jid));
}

std::shared_ptr<Friend> FriendStore::getFriendByNode(std::string_view node) const {
  if (node.empty()) return nullptr;
  return FirstIn(by_node_, std::string(node));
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
