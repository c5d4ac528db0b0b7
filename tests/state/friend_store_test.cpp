#include "state/friend_store.h"

#include <gmock/gmock.h>

#include "base/unicode.h"

namespace state {
namespace {

std::vector<std::string> Names(const records::FriendList& friends) {
  std::vector<std::string> names;
  for (const auto& one : friends) names.push_back(one->FriendName());
  return names;
}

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
}

TEST_F(Friends, AreFoundByNameWhateverTheCaseOrTheFormOfTheirAccents) {
  const std::string composed = "\xC3\xA9";     // é
  const std::string decomposed = "e\xCC\x81";  // e and its accent
  Add("Élodie", "e", "");
  Add("E\xCC\x81mile", "m", "");
  Add("ΣΟΦΊΑ", "s", "");
  Add("Emma", "x", "");
  for (const auto& [prefix, found] :
       std::vector<std::pair<std::string, std::string>>{{composed, "em"},
                                                        {decomposed, "em"},
                                                        {"éLO", "e"},
                                                        {"e", "x"},
                                                        {"σ", "s"},
                                                        {"ς", "s"},
                                                        {"σοφία", "s"},
                                                        {"Σοφια", ""}}) {
    store.FindFriendByName(prefix);
    EXPECT_EQ(Ids(store.FindList()), found) << prefix;
  }
}

TEST(FriendOrder, IsThatOfThePlayersLanguage) {
  const std::vector<std::string> arriving = {"Zoe",  "Šárka", "Oscar", "Łukasz", "Dora",  "Ōta",
                                             "Sara", "Luke",  "Đorđe", "Scott",  "Lucas", "Öberg"};
  for (const auto& [culture, order] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"",
            {"Dora", "Đorđe", "Lucas", "Łukasz", "Luke", "Öberg", "Oscar", "Ōta", "Sara", "Šárka",
             "Scott", "Zoe"}},
           // Swedish files Ö after Z.
           {"sv_SE",
            {"Dora", "Đorđe", "Lucas", "Łukasz", "Luke", "Oscar", "Ōta", "Sara", "Šárka", "Scott",
             "Zoe", "Öberg"}}}) {
    base::UseCulture(culture);
    FriendStore store;
    for (const std::string& name : arriving) {
      store.AddFriend(std::make_shared<records::Friend>(records::Gender::Unknown, name, name, ""));
    }
    EXPECT_THAT(Names(store.RealBuddyList()), testing::ElementsAreArray(order)) << culture;

    // Sorting again, with one of them online, keeps the rest in that order.
    store.GetFriend("Scott")->setStatus("online");
    std::vector<std::string> sorted = order;
    std::erase(sorted, "Scott");
    sorted.insert(sorted.begin(), "Scott");
    store.SortFriendList();
    EXPECT_THAT(Names(store.RealBuddyList()), testing::ElementsAreArray(sorted)) << culture;
  }
}

}  // namespace
}  // namespace state
