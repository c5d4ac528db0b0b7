#include "records/friend.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "records/current_user.h"

namespace records {
namespace {

using testing::ElementsAre;

// The names of the properties that `change` announces on `person`.
template <class F>
std::vector<std::string> Announced(Friend& person, F change) {
  std::vector<std::string> names;
  const auto watching = person.PropertyChanged.Subscribe(
      [&](const Friend&, std::string_view name) { names.emplace_back(name); });
  change();
  return names;
}

TEST(Friend, AnnouncesOnlyRealChangesButEveryJid) {
  Friend ada(Gender::Female, "Ada", std::nullopt, "ada@game.example");
  EXPECT_TRUE(ada.IsGameFriend());
  const auto names = Announced(ada, [&] {
    ada.SetFriendName("Ada");
    ada.SetFriendName("Ada L");
    ada.SetCurrentWorld(0);
    ada.SetFriendId("");
    ada.SetFriendId("");
    ada.SetJid("");
    ada.SetAvatarImage(MakeImageBytes("png"));
    ada.SetAvatarImage(ada.AvatarImage());
    ada.SetAvatarImage(MakeImageBytes("png"));
  });
  EXPECT_THAT(names, ElementsAre("FriendName", "FriendId", "FriendJid", "IsGameFriend",
                                 "AvatarImage", "AvatarImage"));
  EXPECT_FALSE(ada.IsGameFriend());
}

TEST(Friend, IsOnlineOnlyWhileItsStatusSaysSo) {
  Friend ada(Gender::Female, "Ada", "1", "");
  const auto names = Announced(ada, [&] {
    EXPECT_FALSE(ada.setStatus(""));
    EXPECT_TRUE(ada.setStatus("Online"));
    EXPECT_TRUE(ada.IsOnline());
    EXPECT_TRUE(ada.setStatus("away"));
    EXPECT_FALSE(ada.IsOnline());
  });
  EXPECT_THAT(names, ElementsAre("IsOnline", "IsOnline"));
}

TEST(FriendListSorter, PutsOnlineFriendsFirstThenNamesAsAPersonWouldFileThem) {
  FriendList friends;
  for (const char* name : {"Zoe", "Fay", "Émile", "bob", "Yan", "", "Ada"}) {
    friends.push_back(std::make_shared<Friend>(Gender::Unknown, name, name, ""));
  }
  friends[0]->setStatus("online");
  std::ranges::sort(friends, FriendListSorter());
  std::vector<std::string> names;
  for (const auto& person : friends) names.push_back(person->FriendName());
  EXPECT_THAT(names, ElementsAre("Zoe", "", "Ada", "bob", "Émile", "Fay", "Yan"));
}

TEST(CurrentUser, AnnouncesEveryWriteAndKeepsItsOwnLevelApart) {
  CurrentUser me(Gender::Unknown, "Me", "7", "7@game.example");
  Friend& as_friend = me;
  EXPECT_EQ(as_friend.FriendName(), "Me");
  EXPECT_EQ(me.GuestDisplayName(), "Me");

  const auto names = Announced(me, [&] {
    as_friend.SetFriendName("Me");
    me.SetMoney(0);
    me.SetCurrentLevel(4);
    me.SetGuestDisplayName("Guest");
  });
  EXPECT_THAT(names, ElementsAre("FriendName", "Money", "CurrentLevel", "GuestDisplayName"));
  EXPECT_EQ(me.CurrentLevel(), 4);
  EXPECT_EQ(as_friend.CurrentLevel(), 0);
  EXPECT_EQ(me.GuestDisplayName(), "Guest");
}

}  // namespace
}  // namespace records
