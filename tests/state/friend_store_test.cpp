/*
 * Checks that the friend list stays in name order and that a friend can be found by id, address,
 * node or start of name. Adding puts a friend in its place at once, while a change of status or
 * name is followed by an explicit sort where order matters. Friends are shared objects that can
 * change after they were added, so the tests alter ids and addresses, or replace the whole list,
 * and then look them up again. The last tests compare each placing with a plain walk along the
 * list, and count reads to show that no such walk is made.
 */
#include "state/friend_store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>
#include <random>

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
  // Added out of name order. The two named bea show that equal names keep the order in which they
  // arrived, and only Cleo and the first bea have an address.
  Friends() {
    Add("Cleo", "c", "cleo@host/phone");
    Add("Abe", "a", "");
    Add("bea", "b", "bea@host");
    Add("bea", "B2", "");
  }

  // Passes on the store's answer, which is true when the id was already taken and nothing was
  // added, and false for a new friend.
  bool Add(std::string name, std::string id, std::string_view jid) {
    return store.AddFriend(
        std::make_shared<records::Friend>(records::Gender::Unknown, name, id, jid));
  }

  // Joins the ids without a separator, so "abB2c" reads as a, b, B2, c.
  static std::string Ids(const records::FriendList& friends) {
    std::string ids;
    for (const auto& one : friends) ids += one->FriendId();
    return ids;
  }

  FriendStore store;
};

TEST_F(Friends, StandInNameOrderUntilThoseOnlineAreSortedFirst) {
  // Ids are compared without regard to case, so "A" is the "a" already there, and the list below
  // does not grow.
  EXPECT_TRUE(Add("Twin", "A", ""));
  EXPECT_EQ(Ids(store.RealBuddyList()), "abB2c");
  store.GetFriend("C")->setStatus("online");
  store.SortFriendList();
  EXPECT_EQ(Ids(store.RealBuddyList()), "cabB2");
}

TEST_F(Friends, AreFoundByAddressNodeAndName) {
  // The part after the slash names a device and does not count. Host and node must match.
  EXPECT_EQ(store.GetFriendByJabberId("cleo@host/tablet")->FriendId(), "c");
  EXPECT_EQ(store.GetFriendByJabberId("cleo@elsewhere"), nullptr);
  EXPECT_EQ(store.getFriendByNode("bea")->FriendId(), "b");
  // The node, unlike an id or a name, is matched with its case.
  EXPECT_EQ(store.getFriendByNode("Bea"), nullptr);
  store.FindFriendByName("BE");
  EXPECT_EQ(Ids(store.FindList()), "bB2");
  // An empty prefix matches everyone, which gives the two filters below the full list. Those with
  // an address count as game friends, the others do not.
  store.FindFriendByName("");
  EXPECT_EQ(Ids(FriendStore::GetGameFriends(store.FindList())), "bc");
  EXPECT_EQ(Ids(FriendStore::GetNonGameFriends(store.FindList())), "aB2");
}

TEST_F(Friends, AreFoundByNameWhateverTheCaseOrTheFormOfTheirAccents) {
  const std::string composed = "\xC3\xA9";     // é
  const std::string decomposed = "e\xCC\x81";  // e and its accent
  // Stored with É as one character, while the next friend has it as E and a separate accent.
  // Either form of the prefix must find both.
  Add("Élodie", "e", "");
  Add("E\xCC\x81mile", "m", "");
  Add("ΣΟΦΊΑ", "s", "");
  Add("Emma", "x", "");
  // Each pair is a prefix and the ids it finds, in list order. An accent counts: "e" finds Emma
  // alone, and the Greek name without its accent finds nobody. Case does not, and both small forms
  // of sigma match the capital one.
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
  // The order of arrival is far from either expected order, so the store has to place each name
  // itself.
  const std::vector<std::string> arriving = {"Zoe",  "Šárka", "Oscar", "Łukasz", "Dora",  "Ōta",
                                             "Sara", "Luke",  "Đorđe", "Scott",  "Lucas", "Öberg"};
  // Without a culture an accented letter sorts beside its plain one and the next letters decide.
  // Łukasz falls between Lucas and Luke, because c comes before k and then a before e.
  for (const auto& [culture, order] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"",
            {"Dora", "Đorđe", "Lucas", "Łukasz", "Luke", "Öberg", "Oscar", "Ōta", "Sara", "Šárka",
             "Scott", "Zoe"}},
           // Swedish files Ö after Z.
           {"sv_SE",
            {"Dora", "Đorđe", "Lucas", "Łukasz", "Luke", "Oscar", "Ōta", "Sara", "Šárka", "Scott",
             "Zoe", "Öberg"}}}) {
    // Set before the first friend is added, because each one is placed by the current language as
    // it arrives.
    base::UseCulture(culture);
    FriendStore store;
    for (const std::string& name : arriving) {
      store.AddFriend(std::make_shared<records::Friend>(records::Gender::Unknown, name, name, ""));
    }
    EXPECT_THAT(Names(store.RealBuddyList()), testing::ElementsAreArray(order)) << culture;

    // Sorting again, with one of them online, keeps the rest in that order.
    store.GetFriend("Scott")->setStatus("online");
    std::vector<std::string> sorted = order;
    // The expected list is the same order with Scott lifted to the front, so any other name that
    // moved would show.
    std::erase(sorted, "Scott");
    sorted.insert(sorted.begin(), "Scott");
    store.SortFriendList();
    EXPECT_THAT(Names(store.RealBuddyList()), testing::ElementsAreArray(sorted)) << culture;
  }
}

// The place of each newcomer, as the list itself says it: before the first friend whose name sorts
// after the newcomer's.
records::FriendList::const_iterator PlaceByWalking(const records::FriendList& friends,
                                                   const records::Friend& added) {
  // The comparison is strict, so a newcomer goes behind those of equal name. If no name sorts
  // after it, the result is the end of the list.
  return std::ranges::find_if(friends,
                              [&](const auto& stored) { return added.CompareTo(*stored) < 0; });
}

TEST(FriendPlaces, AreThoseOfAWalkAlongTheListHoweverItWasSortedOrRenamed) {
  // Holds names that differ only in case, accented ones and an empty one, so ties and edge
  // positions come up often.
  const std::vector<std::string> names = {"Ada", "ada", "Bo", "Ça", "Cy", "Di", "Éa", "Zoe", ""};
  // The fixed seed makes every run take the same steps, so a step number in a failure can be
  // reached again.
  std::mt19937 random(53);
  // Gives an index from 0 to count - 1. The count must not be 0, hence the checks for an empty
  // list before picking a friend.
  const auto pick = [&](std::size_t count) { return std::size_t{random()} % count; };
  FriendStore store;
  // The list to compare with. It shares its friend objects with the store, so a new status or name
  // applies to both at once.
  records::FriendList walked;
  for (int step = 0; step < 600; ++step) {
    // One value in ten changes a status and sorts, one renames, and the other eight add a friend,
    // as do all ten while the list is empty.
    const std::size_t what = pick(10);
    if (what == 0 && !walked.empty()) {
      walked[pick(walked.size())]->setStatus(pick(2) ? "online" : "away");
      store.SortFriendList();
      std::ranges::stable_sort(walked, records::FriendListSorter{});
    } else if (what == 1 && !walked.empty()) {
      // No sort follows, so the list may now be out of order. Later friends must still land where
      // a walk would put them, which a plain binary search does not promise on such a list.
      walked[pick(walked.size())]->SetFriendName(names[pick(names.size())]);
    } else {
      auto added = std::make_shared<records::Friend>(
          records::Gender::Unknown, names[pick(names.size())], std::to_string(step), "");
      walked.insert(PlaceByWalking(walked, *added), added);
      ASSERT_FALSE(store.AddFriend(added));
    }
    ASSERT_EQ(store.RealBuddyList(), walked) << "step " << step;
  }
}

TEST_F(Friends, AreFoundUnderTheirNewIdOrAddressOnceTheyChange) {
  const auto cleo = store.GetFriend("c");
  // Changed on the friend itself, without a word to the store. The look-ups must follow and must
  // also forget the old id and address.
  cleo->SetJid("cleo@new/phone");
  cleo->SetFriendId("C3");
  EXPECT_EQ(store.GetFriend("c3"), cleo);
  EXPECT_EQ(store.GetFriend("c"), nullptr);
  EXPECT_EQ(store.GetFriendByJabberId("cleo@new"), cleo);
  EXPECT_EQ(store.GetFriendByJabberId("cleo@host"), nullptr);
  EXPECT_TRUE(Add("Other Cleo", "c3", ""));

  // Of two at one address, the one earlier in the list.
  Add("Aaron", "z", "cleo@new/tablet");
  EXPECT_EQ(store.GetFriendByJabberId("cleo@new")->FriendId(), "z");
  EXPECT_EQ(store.getFriendByNode("cleo")->FriendId(), "z");
  // With its address gone, Aaron no longer hides Cleo, who is next at that node.
  store.GetFriend("z")->SetJid("");
  EXPECT_EQ(store.getFriendByNode("cleo"), cleo);

  store.ClearStore();
  EXPECT_EQ(store.GetFriend("c3"), nullptr);
  EXPECT_FALSE(Add("Cleo", "c3", ""));

  // A list put together by hand is filed afresh.
  records::FriendList by_hand{
      std::make_shared<records::Friend>(records::Gender::Unknown, "Zed", "zz", "zed@host")};
  // The rest is the one friend left in the store, so the new list is Zed and then Cleo, which is
  // not name order.
  by_hand.insert(by_hand.end(), store.RealBuddyList().begin(), store.RealBuddyList().end());
  store.Replace(std::move(by_hand));
  EXPECT_EQ(store.GetFriend("ZZ")->FriendName(), "Zed");
  EXPECT_EQ(store.getFriendByNode("zed")->FriendName(), "Zed");
  EXPECT_TRUE(Add("Zed again", "zZ", ""));
  EXPECT_FALSE(Add("Ann", "n", ""));
  // Replacing does not sort. Ann goes before Zed, the first name that sorts after hers, and Zed
  // stays ahead of Cleo.
  EXPECT_EQ(Ids(store.RealBuddyList()), "nzzc3");
}

// The list is only ever replaced whole, so the look-ups always follow it: a friend put in is
// found, one taken out is not, and of two under one id or address the earlier one in the new
// list is, or none once the list is empty.
TEST_F(Friends, FollowAListReplacedByHand) {
  const auto twin = [](std::string name, std::string_view jid) {
    return std::make_shared<records::Friend>(records::Gender::Unknown, std::move(name), "twin",
                                             jid);
  };
  const auto dan = std::make_shared<records::Friend>(records::Gender::Unknown, "Dan", "d", "");
  records::FriendList kept = store.RealBuddyList();
  std::erase_if(kept, [](const auto& one) { return one->FriendId() == "c"; });
  kept.push_back(dan);
  // An empty entry is dropped when the list is replaced. The list of ids below would otherwise
  // read through a null pointer.
  kept.push_back(nullptr);
  store.Replace(std::move(kept));
  EXPECT_EQ(store.GetFriend("d"), dan);
  EXPECT_EQ(store.GetFriend("c"), nullptr);
  EXPECT_EQ(store.GetFriendByJabberId("cleo@host"), nullptr);
  EXPECT_EQ(Ids(store.RealBuddyList()), "abB2d");

  // Both have the same id and the same address apart from the device. Second stands first in the
  // list, so each look-up must give that one.
  store.Replace({twin("Second", "twin@host"), twin("First", "twin@host/pad"), nullptr});
  EXPECT_EQ(store.GetFriend("TWIN")->FriendName(), "Second");
  EXPECT_EQ(store.GetFriendByJabberId("twin@host")->FriendName(), "Second");
  EXPECT_EQ(store.getFriendByNode("twin")->FriendName(), "Second");
  store.Replace({});
  EXPECT_EQ(store.GetFriend("twin"), nullptr);
  EXPECT_EQ(store.GetFriendByJabberId("twin@host"), nullptr);
  EXPECT_EQ(store.getFriendByNode("twin"), nullptr);
  EXPECT_FALSE(Add("Twin", "twin", ""));
  EXPECT_EQ(Ids(store.RealBuddyList()), "twin");
}

// What the store reads of a friend is counted: a name is read to be compared, and a walk along
// the list reads each friend's id or address.
class CountedFriend : public records::Friend {
 public:
  // The counter belongs to the caller and is shared by all friends given it. It must outlive them,
  // so the test declares it before the store.
  CountedFriend(std::string name, std::string id, std::string_view jid, long& reads)
      : Friend(records::Gender::Unknown, std::move(name), std::move(id), jid), reads_(reads) {}

  const std::string& FriendName() const override {
    ++reads_;
    return Friend::FriendName();
  }
  const std::string& FriendId() const override {
    ++reads_;
    return Friend::FriendId();
  }
  const std::optional<records::Jid>& FriendJid() const override {
    ++reads_;
    return Friend::FriendJid();
  }

 private:
  long& reads_;
};

TEST(ManyFriends, AreAddedAndFoundWithoutAWalkAlongTheList) {
  constexpr int kFriends = 40'000;
  long reads = 0;
  std::vector<int> order(kFriends);
  std::iota(order.begin(), order.end(), 0);
  // Friends that arrived already sorted would each go to the end, and would say little about the
  // cost of finding a place.
  std::ranges::shuffle(order, std::mt19937(53));
  FriendStore store;
  for (const int i : order) {
    // Five digits with leading zeros make the order of the texts that of the numbers, so friend
    // 00000 must end up in front.
    const std::string node = fmt::format("friend{:05}", i);
    store.AddFriend(std::make_shared<CountedFriend>(fmt::format("Friend {:05}", i), "ID" + node,
                                                    node + "@game.example", reads));
  }
  // About two reads for each of the log2(40,000) comparisons of a binary search, and the id and
  // address that file each friend.
  EXPECT_LT(reads, 40L * kFriends);
  EXPECT_EQ(store.RealBuddyList().front()->FriendId(), "IDfriend00000");

  // A walk along the list for each would read half of it each time; the indexes read nothing.
  reads = 0;
  for (const int i : order) {
    const std::string node = fmt::format("friend{:05}", i);
    // The ids were stored with a capital "ID", so this also goes through the case-blind look-up.
    ASSERT_TRUE(store.GetFriend("id" + node));
    ASSERT_TRUE(store.GetFriendByJabberId(node + "@game.example/Tazu"));
    ASSERT_TRUE(store.getFriendByNode(node));
  }
  // Three look-ups for each friend with a limit of three reads, 120,000 in all, so on average each
  // must cost less than one read.
  EXPECT_LT(reads, 3L * kFriends);
}

}  // namespace
}  // namespace state
