#include "state/friend_store.h"

#include <gtest/gtest.h>

namespace state {
namespace {

class Friends : public testing::Test {
 protected:
  Friends() {
    Add("Cleo", "c", "cleo@host/phone");
    Add("Abe", "a", "");
    Add("bea", "b", "bea@host");
    Add("bea", "B2", "");
  }

  bool Add(std::string name, std::string id, std::string_view jid) {
    return store.AddFriend(
        std::make_shared<records::Friend>(records::Gender::Unknown, name, id, jid));
  }

  static std::string Ids(const records::FriendList& friends) {
    std::string ids;
    for (const auto& one : friends) ids += one->FriendId();
    return ids;
  }

  FriendStore store;
};

TEST_F(Friends, StandInNameOrderUntilThoseOnlineAreSortedFirst) {
  EXPECT_TRUE(Add("Twin", "A", ""));
  EXPECT_EQ(Ids(store.RealBuddyList()), "abB2c");
  store.GetFriend("C")->setStatus("online");
  store.SortFriendList();
  EXPECT_EQ(Ids(store.RealBuddyList()), "cabB2");
}

TEST_F(Friends, AreFoundByAddressNodeAndName) {
  EXPECT_EQ(store.GetFriendByJabberId("cleo@host/tablet")->FriendId(), "c");
  EXPECT_EQ(store.GetFriendByJabberId("cleo@elsewhere"), nullptr);
  EXPECT_EQ(store.getFriendByNode("bea")->FriendId(), "b");
  EXPECT_EQ(store.getFriendByNode("Bea"), nullptr);
  store.FindFriendByName("BE");
  EXPECT_EQ(Ids(store.FindList()), "bB2");
  store.FindFriendByName("");
  EXPECT_EQ(Ids(FriendStore::GetGameFriends(store.FindList())), "bc");
  EXPECT_EQ(Ids(FriendStore::GetNonGameFriends(store.FindList())), "aB2");
  Add("Élodie", "e", "");
  store.FindFriendByName("éLO");
  EXPECT_EQ(Ids(store.FindList()), "e");
}

}  // namespace
}  // namespace state
