/*
 * Checks the notices shown over a table and the list from which friends are invited. The notice
 * tests call the notification manager directly and let game time pass to see when a text comes and
 * goes. The list tests put friends into the hub's store, open the dialog, and compare the rows on
 * screen with the list's own bookkeeping: dataList holds the filtered friends, and dataTracker
 * maps a position in it to a slot of itemsPool. Rows are reused while scrolling, so ticks have to
 * come from the dialog's selections, which are kept by address or id. Friends replaced under an
 * open list are taken up by a search.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "art/ui/theme.h"
#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "cardtable/invite/infinite_item_behavior.h"
#include "cardtable/invite/infinite_list_populator.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/table_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "records/chat.h"
#include "records/jid.h"
#include "state/app_data.h"
#include "state/util/time_parser.h"

namespace cardtable {
namespace {

using testing::ElementsAre;

class TableNotices : public TableTest {
 protected:
  void SetUp() override {
    OpenScene();
    OpenTable(5, 3);
    Dialogs().closeTableInfoDialog();
  }

  bool Up(const NotificationManager::Notice& notice) const { return notice->Active(); }
};

TEST_F(TableNotices, TopNoticesAreTakenOneAFrameInOrderAndBlankOnesNever) {
  NotificationManager& notices = Notices();
  // Empty, blank and missing texts are refused on entry, so the queue holds only the three real
  // ones, in order.
  for (const char* text : {"one", "  ", "two", "", "three"}) notices.showTopNotification(text);
  notices.showTopNotification(std::nullopt);
  EXPECT_THAT(notices.msgQue, ElementsAre("one", "two", "three"));
  // Each frame moves one text from the queue to the notice: three become two here, and the next
  // two frames empty it. The texts gather on separate lines and leave together.
  game.Frame();
  EXPECT_EQ(notices.msgQue.size(), 2);
  game.Frame();
  game.Frame();
  EXPECT_TRUE(notices.msgQue.empty());
  EXPECT_EQ(TopNotice(), "one\ntwo\nthree");
  game.RunFor(3.2s);
  EXPECT_EQ(TopNotice(), "");
}

// Another player's chat message of megabytes, among notices that name players with the longest
// names, is shown cut, and the notice keeps to its three lines at the top of the table.
TEST_F(TableNotices, ALongChatMessageKeepsToItsPlaceAtTheTop) {
  const std::string name(base::kLongestReceivedName, 'W');
  TableHub().showMessageNotification(base::Isolated(name) + " has left the table.");
  // The sender has no seat at the table, so the message is expected under "Someone" and not under
  // the address.
  TableHub().OnMessageReceived(records::Jid("eve@elsewhere.example"), std::string(8'000'000, 'A'),
                               records::MessageReceivedType::CHAT_MESSAGE, false);
  TableHub().showMessageNotification(base::Isolated(name) + " has joined the table.");
  game.RunFor(0.5s);
  const std::string shown = TopNotice();
  // The text must be cut before it reaches the label: two names and eight million letters come
  // down to less than 2,000 bytes.
  EXPECT_LT(shown.size(), 2'000u);
  // U+2068 opens a directional isolate, which keeps the direction of the quoted text from
  // affecting the words around it.
  EXPECT_THAT(shown, testing::HasSubstr("Someone says: \u2068AAA"));
  const ui::Area strip = ui::ScreenArea(*Notices().topNotification);
  // This allows three lines of about 1.17 times the body size each, with a gap above and below.
  // The comparison leaves one more unit for rounding.
  constexpr float kThreeLines = art::kBodySize * 3.5f + 2 * art::kGap;
  EXPECT_LE(strip.Size().y, kThreeLines + 1);
  EXPECT_FALSE(Notices().topLabel->Fit().overflows);
}

TEST_F(TableNotices, AMiddleNoticeHoldsThreeSecondsFromTheLastOne) {
  NotificationManager& notices = Notices();
  notices.showMiddleNotification("first");
  game.RunFor(2s);
  // The second notice comes at 2 s and starts the three seconds anew. At 4 s it is still up,
  // though the first one's time ended at 3 s, and at 5.2 s it is gone.
  notices.showErrorNotification("second");
  game.RunFor(2s);
  EXPECT_TRUE(Up(notices.upperNotification));
  EXPECT_EQ(notices.upperLabel->Text(), "second");
  game.RunFor(1.2s);
  EXPECT_FALSE(Up(notices.upperNotification));
  // A blank text must not bring the notice back.
  notices.showMiddleNotification(" ");
  game.Frame();
  EXPECT_FALSE(Up(notices.upperNotification));
}

TEST_F(TableNotices, TheCountDownShowsTheSecondsLeft) {
  NotificationManager& notices = Notices();
  // The time is in milliseconds, and with less than a whole second left no count down starts.
  notices.showDelayedUpperNotification(state::TimeParser::getCurrentTime() + 999, "");
  game.Frame();
  EXPECT_FALSE(Up(notices.upperNotification));
  // Whole seconds are shown, so 5500 ms reads as 5.
  notices.showDelayedUpperNotification(state::TimeParser::getCurrentTime() + 5500, "");
  EXPECT_EQ(notices.upperLabel->Text(), "New round will start in 5 seconds.");
  // At 5.9 s the moment itself has passed by 0.4 s, yet the notice still stands at 0 and does not
  // go negative. It is gone by 6.1 s.
  game.RunFor(5.9s);
  EXPECT_TRUE(Up(notices.upperNotification));
  EXPECT_EQ(notices.upperLabel->Text(), "New round will start in 0 seconds.");
  game.RunFor(0.2s);
  EXPECT_FALSE(Up(notices.upperNotification));
}

TEST_F(TableNotices, TheBottomNoticeGivesWayToTheLeaderboardAndStaysUntilHidden) {
  NotificationManager& notices = Notices();
  Dialogs().isLeaderBoardActive = true;
  // A notice refused while the leaderboard is up is dropped and not saved for later: the next one
  // shown is "kept".
  notices.showBottomNotification("dropped");
  EXPECT_FALSE(notices.isBottomNotificationVisible);
  Dialogs().isLeaderBoardActive = false;
  notices.showBottomNotification("kept");
  // A bottom notice already up is not replaced, and it has no time limit, so ten seconds later the
  // first text still stands.
  notices.showBottomNotification("not instead");
  game.RunFor(10s);
  EXPECT_TRUE(Up(notices.bottomNotification));
  EXPECT_EQ(notices.bottomLabel->Text(), "kept");
  notices.hideBottomNotification();
  game.Frame();
  game.Frame();
  EXPECT_FALSE(notices.isBottomNotificationVisible);
  EXPECT_FALSE(Up(notices.bottomNotification));
}

class InviteList : public TableTest {
 protected:
  void SetUp() override {
    OpenScene();
    OpenTable(5, 3);
    Dialogs().closeTableInfoDialog();
  }

  // In name order, as the friend store keeps them; a node of "" makes one who does not play.
  void SetFriends(const std::vector<std::pair<std::string, std::string>>& people) {
    records::FriendList friends;
    for (const auto& [name, node] : people) {
      friends.push_back(
          std::make_shared<records::Friend>(records::Gender{}, name, node.empty() ? name : node,
                                            node.empty() ? "" : node + "@game.example"));
    }
    hub::Hub().FriendStore.Replace(std::move(friends));
  }

  InviteFriendDialog& Dialog() const {
    return Dialogs().inviteFriendsDialog->Get<InviteFriendDialog>();
  }
  InfiniteListPopulator& List() const {
    return *Dialogs().inviteFriendsDialog->FindBelow<InfiniteListPopulator>();
  }
  void Open() {
    game.Tap("Invite");
    game.RunFor(0.5s);
  }
  // This goes straight to the list and leaves the search field as it was. Tests that check the
  // field itself tap it and type.
  void Search(const std::string& text) {
    List().searchFriends(text);
    game.RunFor(0.5s);
  }
  // The friends' names on the rows that show, from the top.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // A position without an entry in dataTracker has no row at the moment and is skipped, so the
    // result holds just the rows that exist and are active, in list order.
    for (int position = 0; position < std::ssize(List().dataList); ++position) {
      const auto found = List().dataTracker.find(position);
      if (found == List().dataTracker.end()) continue;
      const auto& row = List().itemsPool[found->second];
      if (row && row->Active()) names.push_back(row->Get<InfiniteItemBehavior>().userName->Text());
    }
    return names;
  }
  // The position must have a row now; at() throws for one that is scrolled away.
  InfiniteItemBehavior& Row(int position) const {
    return List().itemsPool[List().dataTracker.at(position)]->Get<InfiniteItemBehavior>();
  }
  // Whether every entry within the view has a row that shows it, and only the pool's rows exist.
  testing::AssertionResult RowsFollowTheView() const {
    const InfiniteListPopulator& list = List();
    // Rows are recycled, so the grid must hold exactly the pool, however long the list or far the
    // scroll.
    if (Dialog().friendsListGrid->ChildCount() != list.poolSize) {
      return testing::AssertionFailure() << Dialog().friendsListGrid->ChildCount() << " rows";
    }
    for (int position = 0; position < std::ssize(list.dataList); ++position) {
      if (!list.InView(position)) continue;
      const std::string& name = list.dataList[position]->FriendName();
      // A row must exist, carry this friend's name and be active. A recycled row still showing its
      // former friend fails here.
      if (!list.dataTracker.contains(position) || Row(position).userName->Text() != name ||
          !Row(position).node().Active()) {
        return testing::AssertionFailure() << name << " has no row";
      }
    }
    return testing::AssertionSuccess();
  }
  void ScrollToTheEnd() {
    game.Scroll(ui::Rect::Of(*Dialog().scrollHolder).ScreenArea().Center(), -60);
    game.RunFor(1.5s);
  }
};

// "Pal 01" on, every other one an "Elm".
std::vector<std::pair<std::string, std::string>> Pals(int count) {
  std::vector<std::pair<std::string, std::string>> people;
  for (int i = 1; i <= count; ++i) {
    // Two digits keep the names in number order, and keep "Pal 1" from being part of "Pal 10".
    const std::string number = fmt::format("{:02}", i);
    people.push_back({"Pal " + number + (i % 2 == 0 ? " Elm" : ""), "pal" + number});
  }
  return people;
}

TEST_F(InviteList, ShowsThePlayersFirstAndFiltersByName) {
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}, {"Dana", "dana"}, {"Ivan", ""}, {"Zed", "zed"}});
  // Index 1 is Bjorn in the store's name order. With the players first he becomes row 0, whose dot
  // is then more green than red.
  hub::Hub().FriendStore.RealBuddyList()[1]->setStatus("online");
  Open();
  EXPECT_THAT(Shown(), ElementsAre("Bjorn", "Dana", "Zed", "Anna", "Ivan"));
  // Who is on line shows on the row's dot.
  EXPECT_GT(Row(0).status->tint.g, Row(0).status->tint.r);
  EXPECT_GT(Row(1).status->tint.r, Row(1).status->tint.g);
  // The spaces around the text and its case are ignored, and a match may lie anywhere in the name:
  // Dana, Anna and Ivan all contain "an". The one who plays still leads.
  Search("  An ");
  EXPECT_THAT(Shown(), ElementsAre("Dana", "Anna", "Ivan"));
}

// A friend's picture is kept on disk for the next run once a seat or the list has shown it.
TEST_F(InviteList, AFriendsPictureIsKeptOnceASeatOrARowShowsIt) {
  const records::FriendList friends = hub::Hub().FriendStore.RealBuddyList();
  ASSERT_GE(friends.size(), 2);
  const auto kept = [](const records::Friend& person) {
    return base::ReadFile(state::AppData::AVATAR_DIRECTORY() + "//" + person.FriendJid()->Node() +
                          ".png");
  };
  // Every friend has a picture in memory and none on disk yet, so a file found later was written
  // by the seat or the row.
  for (const auto& person : friends) {
    ASSERT_TRUE(person->AvatarImage());
    EXPECT_FALSE(kept(*person)) << person->FriendName();
  }
  // Only the seated friend's picture is saved at this point. The other one has to wait for the
  // list.
  Join({2, friends[0]->FriendJid()->Node(), friends[0]->FriendName()});
  game.RunFor(0.5s);
  EXPECT_EQ(kept(*friends[0]), *friends[0]->AvatarImage());
  EXPECT_FALSE(kept(*friends[1]));
  Open();
  EXPECT_EQ(kept(*friends[1]), *friends[1]->AvatarImage());
}

TEST_F(InviteList, FindsNamesByTheirLettersBeyondPlainLatin) {
  SetFriends({{"Élodie", ""}, {"Mesut Özil", "ozil"}, {"Zoë", "zoe"}, {"Ölüm", ""}});
  Open();
  game.Tap("Search");
  game.Type("élo");
  game.RunFor(0.5s);
  EXPECT_THAT(Shown(), ElementsAre("Élodie"));
  Search("ÖZ");
  EXPECT_THAT(Shown(), ElementsAre("Mesut Özil"));
  // An umlaut is a letter of its own here: the plain o in "Élodie" and "Zoë" does not match.
  Search("ö");
  EXPECT_THAT(Shown(), ElementsAre("Mesut Özil", "Ölüm"));

  // "Émile" is spelled with an E and a combining accent, "Élodie" with the single character.
  // Odysseus has a plain e and must not be found by an accented one.
  SetFriends({{"ΣΟΦΊΑ", "sofia"}, {"E\xCC\x81mile", ""}, {"Élodie", ""}, {"Odysseus", ""}});
  // The search text comes in both spellings as well, and each must find both names.
  for (const char* accented : {"\xC3\xA9", "e\xCC\x81"}) {
    Search(accented);
    EXPECT_THAT(Shown(), ElementsAre("E\xCC\x81mile", "Élodie")) << accented;
  }
  // The small, the final and the capital sigma are one letter when case is ignored, so each finds
  // the name written in capitals.
  for (const char* sigma : {"σ", "ς", "Σ"}) {
    Search(sigma);
    EXPECT_THAT(Shown(), ElementsAre("ΣΟΦΊΑ")) << sigma;
  }
}

TEST_F(InviteList, SaysWhyItIsEmptyAndWhatItIsFor) {
  SetFriends({});
  Open();
  EXPECT_TRUE(game.Shows("Invite friends"));
  EXPECT_TRUE(game.Shows("There is nobody to invite just now."));
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}});
  game.Tap("Search");
  game.Type("zz");
  game.RunFor(0.5s);
  // A search that finds nobody has its own message, apart from the one for a list with no friends
  // at all.
  EXPECT_TRUE(game.Shows("Nobody by that name."));
  Search("bj");
  EXPECT_FALSE(game.Shows("Nobody by that name."));
  EXPECT_THAT(Shown(), ElementsAre("Bjorn"));
  game.Tap("Close");
  game.RunFor(0.3s);

  // As the table's leaderboard it is named so; reopened, it shows everyone, and says so.
  game.Tap("LeaderBtn_Btn");
  game.RunFor(0.5s);
  EXPECT_TRUE(game.Shows("Leaderboard"));
  EXPECT_FALSE(game.Shows("Invite friends"));
  // The empty search makes the open list read the store again. With no friends left, the
  // leaderboard shows its own message.
  SetFriends({});
  Search("");
  EXPECT_TRUE(game.Shows("No ranking to show yet."));
  game.Back();
  game.Frame();
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}});
  Open();
  EXPECT_TRUE(game.Shows("Invite friends"));
  // The text typed before closing must not carry over, or the reopened list would still be
  // filtered.
  EXPECT_EQ(List().searchField->Text(), "");
  EXPECT_THAT(Shown(), ElementsAre("Bjorn", "Anna"));
}

TEST_F(InviteList, ShowsAPoolOfRowsAndDropsTheOldOnesOnEachSearch) {
  std::vector<std::pair<std::string, std::string>> people;
  for (char letter = 'a'; letter < 'a' + 20; ++letter) {
    people.push_back({std::string("Friend ") + letter, std::string("p") + letter});
  }
  SetFriends(people);
  Open();
  EXPECT_EQ(Shown().size(), 6);
  // Two searches in a row would leave the rows of both if the old ones were not dropped. The frame
  // after them lets the removal take effect before the grid is counted.
  Search("");
  Search("friend");
  game.Frame();
  EXPECT_EQ(Dialog().friendsListGrid->ChildCount(), 6);
}

TEST_F(InviteList, EveryFriendCanBeScrolledToAndChosenWithThePoolsRows) {
  SetFriends(Pals(20));
  Open();
  // A copy of the handles, compared after scrolling to show that the same nodes were reused and
  // none were made anew.
  const std::vector<engine::Handle<engine::Node>> pool = List().itemsPool;
  ScrollToTheEnd();
  EXPECT_TRUE(game.Shows("Pal 20 Elm"));
  EXPECT_FALSE(game.Shows("Pal 01"));
  EXPECT_TRUE(RowsFollowTheView());
  EXPECT_EQ(List().itemsPool, pool);
  game.Tap("Pal 20 Elm");
  EXPECT_THAT(Dialog().selectedGameFriendJids, ElementsAre(records::Jid("pal20@game.example")));

  // Flung back up, many rows a frame, and the ticks stay with their friends.
  const engine::Vec2 top = game.PointOf("Pal 18 Elm");
  game.Drag(top, top - engine::Vec2(0, 300), 0.05s);
  // Checked on each frame, since a fast fling passes many rows at once and a gap might last for
  // one frame only.
  for (int frame = 0; frame < 60; ++frame) {
    game.Frame();
    ASSERT_TRUE(RowsFollowTheView()) << frame;
  }
  EXPECT_FALSE(game.Shows("Pal 20 Elm"));
  game.Scroll(ui::Rect::Of(*Dialog().scrollHolder).ScreenArea().Center(), 60);
  game.RunFor(1.5s);
  EXPECT_TRUE(game.Shows("Pal 01"));
  EXPECT_TRUE(RowsFollowTheView());
  ScrollToTheEnd();
  // Position 19 is Pal 20, who was tapped, and 18 is Pal 19, who was not. The rows have changed
  // friends several times since, so the tick must be looked up by friend.
  EXPECT_TRUE(Row(19).getSelectedStatus());
  EXPECT_FALSE(Row(18).getSelectedStatus());

  // A search typed down there reads from its top, and reaches its own end.
  game.Tap("Search");
  // Every second pal matches, ten in all. At the end of that shorter list Pal 10, the fifth, has
  // scrolled out of sight.
  game.Type("elm");
  game.RunFor(0.5s);
  EXPECT_TRUE(game.Shows("Pal 02 Elm"));
  ScrollToTheEnd();
  EXPECT_TRUE(game.Shows("Pal 20 Elm"));
  EXPECT_FALSE(game.Shows("Pal 10 Elm"));
  EXPECT_TRUE(RowsFollowTheView());

  // More friends, then fewer than the pool, while it is open.
  SetFriends(Pals(31));
  Search("");
  ScrollToTheEnd();
  EXPECT_TRUE(game.Shows("Pal 31"));
  EXPECT_TRUE(RowsFollowTheView());
  // Four friends are fewer than the rows of the pool. The list also stood at the end of 31
  // entries, so it must return to where these four can be seen.
  SetFriends(Pals(4));
  Search("");
  EXPECT_THAT(Shown(), ElementsAre("Pal 01", "Pal 02 Elm", "Pal 03", "Pal 04 Elm"));
  EXPECT_TRUE(game.Shows("Pal 01"));
  game.Tap("Close");
  game.RunFor(0.3s);

  // The table's leaderboard is the same list.
  SetFriends(Pals(12));
  game.Tap("LeaderBtn_Btn");
  game.RunFor(0.5s);
  ScrollToTheEnd();
  EXPECT_TRUE(game.Shows("Leaderboard"));
  EXPECT_TRUE(game.Shows("Pal 12 Elm"));
  EXPECT_TRUE(RowsFollowTheView());
}

TEST_F(InviteList, ARowsTickFollowsItsFriend) {
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}, {"Dana", "dana"}});
  Open();
  // A second tap takes the first one back.
  Row(0).OnTapped();
  Row(0).OnTapped();
  EXPECT_TRUE(Dialog().selectedGameFriendJids.empty());
  Row(0).OnTapped();
  // The order is Bjorn, Dana, Anna, so position 2 is the friend who does not play. She is kept by
  // id, Bjorn by address.
  Row(2).OnTapped();
  EXPECT_THAT(Dialog().selectedGameFriendJids, ElementsAre(records::Jid("bjorn@game.example")));
  EXPECT_THAT(Dialog().selectedNonGameFriendIDs, ElementsAre("Anna"));
  // Position 0 now belongs to Dana. The tick made there for Bjorn must not show on her row, and it
  // returns when he does.
  Search("dana");
  EXPECT_FALSE(Row(0).getSelectedStatus());
  Search("bjorn");
  EXPECT_TRUE(Row(0).getSelectedStatus());
  Row(0).OnTapped();
  EXPECT_TRUE(Dialog().selectedGameFriendJids.empty());
}

TEST_F(InviteList, ATickNeedsTheDialogsChoicesBehindIt) {
  SetFriends({{"Bjorn", "bjorn"}});
  Open();
  InfiniteItemBehavior& row = Row(0);
  const auto dialog = Dialogs().inviteFriendsDialog;
  // Without the dialog there is nowhere to record the choice, so the tap must leave the row
  // unticked. Otherwise the tick would show a selection that does not exist.
  Dialogs().inviteFriendsDialog = nullptr;
  row.OnTapped();
  EXPECT_FALSE(row.getSelectedStatus());
  Dialogs().inviteFriendsDialog = dialog;
  row.OnTapped();
  EXPECT_TRUE(row.getSelectedStatus());
  EXPECT_THAT(Dialog().selectedGameFriendJids, ElementsAre(records::Jid("bjorn@game.example")));
}

TEST_F(InviteList, SendsAndClosesWithItsFlagsAndTheBackKeyLeadsOut) {
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}});
  Open();
  ASSERT_TRUE(Dialogs().isInviteFriendDialogActive);
  Row(1).OnTapped();
  Dialog().OnSendInviteClicked();  // Only a friend who does not play: no request.
  Row(0).OnTapped();
  // The dialog is closed right after this, which clears the selection, so the request must already
  // hold the friend's address.
  Dialog().OnSendInviteClicked();
  game.Back();
  game.Frame();
  EXPECT_FALSE(Dialogs().isInviteFriendDialogActive);
  EXPECT_FALSE(Dialogs().inviteFriendsDialog->Active());
  EXPECT_TRUE(Dialog().selectedGameFriendJids.empty());
  // The invitation went out with the friend, though the dialog closed at once and forgot them.
  game.RunFor(1s);
  std::vector<std::string> invites;
  for (const std::string& request : game.server().TableRequests()) {
    if (request.find("zarbo:iq:invitefriend") != std::string::npos) invites.push_back(request);
  }
  // Exactly one request: the earlier click, with only Anna chosen, must not have sent any.
  ASSERT_EQ(invites.size(), 1);
  EXPECT_THAT(invites[0], testing::HasSubstr("bjorn@game.example"));
}

TEST_F(InviteList, TheBackKeyCanKeepTheChoicesForLater) {
  SetFriends({{"Anna", ""}, {"Bjorn", "bjorn"}});
  Open();
  Row(0).OnTapped();
  Row(1).OnTapped();
  // With true the choices move to the temporary lists of the dialogs, and reopening puts them
  // back. The plain back key of the test above forgets them.
  Dialogs().onBackPressed(true);
  game.Frame();
  EXPECT_TRUE(Dialogs().wasInviteDialogClosedForcefully);
  EXPECT_EQ(Dialogs().tempSelectedGameFriendJids.size(), 1);
  EXPECT_EQ(Dialogs().tempSelectedNonGameFriendIDs.size(), 1);
  Dialogs().reOpenDialoguesAfterTurn();
  game.RunFor(0.6s);
  EXPECT_EQ(Dialog().selectedGameFriendJids.size(), 1);
}

// A row that is out of view while it shows the top of the list, as if scrolled past it.
class HidingRow : public InfiniteItemBehavior {
 public:
  // Only the row showing position 0 reports itself out of view. Once it is given another index it
  // counts as visible again.
  bool verifyVisibility() const override { return itemDataIndex != 0; }
};

TEST_F(InviteList, ARowOutOfViewIsSentOnAheadAsARowOrAHeader) {
  std::vector<std::pair<std::string, std::string>> people;
  for (char letter = 'a'; letter < 'a' + 10; ++letter) {
    people.push_back({std::string("Friend ") + letter, std::string("p") + letter});
  }
  SetFriends(people);
  Open();
  InfiniteListPopulator& list = List();
  // The rows must be of the class above for the override to count, so the list gets a builder that
  // tags each node as an item and adds it. RefreshTableView then makes the rows anew.
  list.itemPrefab = {"HidingRow", [](engine::Node& node) {
                       node.tag = InfiniteListPopulator::kItemTag;
                       node.Add<HidingRow>();
                     }};
  list.extraBuffer = 2;
  // Out of any view, only the row says what is out of sight.
  list.scrollView = nullptr;
  for (const bool header_ahead : {false, true}) {
    list.SetSectionIndices(header_ahead ? std::vector<int>{6} : std::vector<int>{});
    list.RefreshTableView();
    game.Frame();
    // Noted beforehand, because position 0 leaves the tracker once its row is sent ahead. The same
    // slot must then serve position 6.
    const int slot = list.dataTracker.at(0);
    list.StartRoutine(list.ItemIsInvisible(list.dataTracker.at(4)));
    game.Frame();
    EXPECT_FALSE(list.dataTracker.contains(0)) << header_ahead;
    ASSERT_EQ(list.dataTracker.at(6), slot) << header_ahead;
    const engine::Node& moved = *list.itemsPool[slot];
    if (header_ahead) {
      EXPECT_EQ(moved.tag, InfiniteListPopulator::kSectionTag);
      EXPECT_EQ(moved.name, "item6");
    } else {
      EXPECT_EQ(moved.Get<HidingRow>().itemDataIndex, 6);
      EXPECT_EQ(moved.name, "Friend_Friend gpg@game.example");
    }
  }
}

TEST_F(InviteList, SectionsShiftTheIndices) {
  SetFriends({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}});
  Open();
  // The numbers say before which friend a header goes. The one at 40 lies beyond the six friends
  // and is dropped.
  List().SetSectionIndices({0, 4, 40});
  List().RefreshTableView();
  // The first header pushes everything down by one, so the header before friend 4 stands at entry
  // 5.
  EXPECT_THAT(List().SectionIndices(), ElementsAre(0, 5));
  // Two headers, at 0 and 5, come before entry 7, so it is friend 7 - 2 = 5.
  EXPECT_EQ(List().GetRealIndexForItem(7), 5);
  EXPECT_EQ(List().GetJumpIndexForItem(5), 6);
  // Entry 0 is itself a header with none before it, so nothing is subtracted and the index does
  // not fall below zero.
  EXPECT_EQ(List().GetRealIndexForItem(0), 0);
}

}  // namespace
}  // namespace cardtable
