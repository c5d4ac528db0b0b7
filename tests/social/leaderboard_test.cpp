/*
 * Drives the friends' leaderboard, a sectioned form of its list, the profiles opened from it and
 * the picker for invitations. Tests put their own friends into the hub's store or use the server's
 * samples, open a screen and read its rows back by name or text. The sectioned list is built by
 * its fixture, which also receives what the list sends to the card table. The game runs for a
 * moment after a tap or a change, because screens and answers take time to arrive.
 */
#include "art/ui/panels.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/text_input.h"
#include "platform/sharing.h"
#include "scenes/social/social_screens.h"
#include "shell/canvas/load_user_info.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/reset_manager.h"
#include "social/friends_test.h"
#include "social/invites/invite_manager.h"
#include "social/leaderboard/card_table_port.h"
#include "social/leaderboard/infinite_list_populator_leader_board.h"
#include "social/leaderboard/leader_board_screen.h"
#include "social/leaderboard/leaderboard_manager.h"
#include "state/app_data.h"

namespace social {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Leaderboard : public FriendsTest {
 protected:
  static LeaderboardManager& Manager() { return *engine::OnMainCamera<LeaderboardManager>(); }
};

TEST_F(Leaderboard, RanksByGemsAsNumbersWithThePlayerBehindEquals) {
  // As text, "9" would rank above "100"; as numbers the order is 100, 10, 9, and "lots", which is
  // no number, goes last. The player has 10, as di does, and is placed after di.
  SetFriends({{"al", "9", "0"}, {"bo", "100", "13"}, {"cy", "lots", "?"}, {"di", "10", "0"}});
  Hub().CurrentUser()->SetMoney(10);
  TapAndWait("Leaderboard");
  std::vector<std::string> ids;
  for (const auto& person : Manager().GetFriendList()) ids.push_back(person->FriendId());
  EXPECT_THAT(ids, ElementsAre("bo", "di", Hub().CurrentUser()->FriendId(), "al", "cy"));
  // The level shown is one more than the one stored, 13 giving Level-14, and a level that is no
  // number shows as Level-1.
  EXPECT_EQ(game.TextOf("bo"), "1|bo|World-1,Level-14|100");
  EXPECT_EQ(game.TextOf("cy"), "5|cy|World-1,Level-1|lots");
  // The player is ranked in the screen's own list and must not be added to the store.
  EXPECT_EQ(Hub().FriendStore.RealBuddyList().size(), 4);
}

TEST_F(Leaderboard, AsksTheServerOnlyAfterHalfAnHourAndOpensProfiles) {
  SetFriends({{"kept", "1", "0"}});
  TapAndWait("Leaderboard");
  EXPECT_TRUE(game.Shows("kept"));
  game.Back();
  Hub().FriendStore.CreatedAt = base::Now() - 31min;
  TapAndWait("Leaderboard");
  EXPECT_FALSE(game.Shows("kept"));
  TapAndWait("UserDP");
  EXPECT_TRUE(Canvas().UserInfoPanel->Active());
}

TEST_F(Leaderboard, AFriendsProfileKeepsTheFriendsFiguresThroughAReconnection) {
  TapAndWait("Leaderboard");
  TapAndWait("UserDP", 1);
  ASSERT_EQ(game.TextOf("ProfileName"), "Ada");
  const std::string created = game.TextOf("Levels created");
  // If it were 0, the comparison at the end could not tell Ada's figure from an empty one.
  ASSERT_NE(created, "0");

  // The new session asks about the player, while the profile stays open.
  game.StopServer();
  // Heard on the network's own thread, in real time: until then the last session still shows.
  game.RunUntil([] { return !Hub().IsLoggedIn(); });
  game.RunFor(2s);
  game.StartServer();
  game.RunUntil([] { return Hub().IsLoggedIn(); }, 120s);
  game.RunFor(2s);
  ASSERT_TRUE(Canvas().UserInfoPanel->Active());
  EXPECT_EQ(game.TextOf("Levels created"), created);
}

TEST_F(Leaderboard, AFriendsProfileIsNotGivenThePlayersLatePicture) {
  TapAndWait("Leaderboard");
  const auto ada = Manager().GetFriendList().at(1);
  ASSERT_EQ(ada->FriendName(), "Ada");
  // The player's own profile sends for the picture, and is left before it comes.
  Hub().CurrentUser()->SetAvatarImage(nullptr);
  Canvas().OnUserButton();
  game.RunFor(0.1s);
  Canvas().OnCloseButton(true);
  Canvas().OpenUserProfile(ada);
  game.RunFor(1s);
  // Makes sure that the player's picture has come by now; without it the comparison below would
  // prove nothing.
  ASSERT_TRUE(Hub().CurrentUser()->AvatarImage());
  const auto& shown = Canvas().UserInfoPanel->Get<shell::LoadUserInfo>().UserDisplayPic->sprite;
  EXPECT_EQ(shown.texture->Pixels(1).pixels, render::DecodeImage(*ada->AvatarImage())->pixels);
}

// A friend's picture is kept on disk for the next run once any screen has shown it.
TEST_F(Leaderboard, AFriendsPictureIsKeptOnceAnAlertOrAProfileShowsIt) {
  using Show = std::function<void(const std::shared_ptr<records::Friend>&)>;
  const std::vector<std::pair<const char*, Show>> screens = {
      {"alert",
       [](const auto& person) {
         shell::NotificationQueueManager::Instance().DisplayUserOnlineMessage(
             {.FbId = person->FriendJid()->Str(),
              .MsgTypeEnum = records::AdminMsgData::MessageType::USER_ONLINE});
       }},
      {"profile", [](const auto& person) { Canvas().OpenUserProfile(person); }},
  };
  const records::FriendList friends = Hub().FriendStore.RealBuddyList();
  ASSERT_GE(friends.size(), screens.size());
  // Each screen gets a friend of its own, so a file written for the first cannot pass for the work
  // of the second.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const auto& [screen, show] = screens[i];
    const auto& person = friends[i];
    ASSERT_TRUE(person->AvatarImage()) << screen;
    const std::string file =
        state::AppData::AVATAR_DIRECTORY() + "//" + person->FriendJid()->Node() + ".png";
    EXPECT_FALSE(base::ReadFile(file)) << screen;
    show(person);
    game.RunFor(0.5s);
    EXPECT_EQ(base::ReadFile(file), *person->AvatarImage()) << screen;
  }
}

TEST_F(Leaderboard, IsEmptiedOnlyAfterALogout) {
  TapAndWait("Leaderboard");
  Manager().ClearAll();
  // Without a logout ClearAll leaves the list as it is; ResetOnLogout has to come first.
  EXPECT_FALSE(Manager().GetFriendList().empty());
  shell::ResetManager::Instance().ResetOnLogout();
  Manager().ClearAll();
  EXPECT_TRUE(Manager().GetFriendList().empty());
}

TEST_F(Leaderboard, AddsPlainRowsTenAtATime) {
  SetFriends(std::vector(11, Figures{"al", "1", "0"}));
  TapAndWait("Leaderboard");
  // Eleven friends and the player make twelve rows: ten, then the remaining two, then nothing
  // more. The friends all share one id, and still each has a row.
  for (const int rows : {10, 12, 12}) {
    Manager().AddNextTen();
    EXPECT_EQ(Manager().containerPanel->ChildCount(), rows);
  }
}

class SectionedList : public FriendsTest, public CardTablePort {
 protected:
  // Friends "f0", "f1" and so on, in the order of their gems.
  void Open(int friend_count) {
    std::vector<Figures> friends;
    // Handed over from the poorest up: for three friends, f2 with 98, f1 with 99 and f0 with 100.
    // Rows that start with f0 therefore show that the list was sorted.
    for (int i = friend_count; i-- > 0;) {
      friends.push_back({"f" + std::to_string(i), std::to_string(100 - i), "0"});
    }
    SetFriends(friends);
    engine::Node& panel = Canvas().AdminMessagePanel->Parent()->AddInactiveChild();
    list = scenes::BuildSectionedLeaderboard(art::Page(panel, "Tables"));
    panel.SetActive(true);
    game.RunFor(0.6s);
  }

  // The position counts headers too, and must be one that has a row at the moment, since ElementAt
  // gives null for the others.
  LeaderBoardItem& Row(int position) {
    return list->ElementAt(position)->node().Get<LeaderBoardItem>();
  }

  void getLeaderboardFriendTableInfo(const std::string& jid) override {
    calls.push_back("where " + jid);
  }
  void setToJoinTableId(const records::Jid& table) override {
    calls.push_back("join " + table.ToString());
  }
  void LeaveOpenTable() override { calls.push_back("leave"); }

  engine::Handle<InfiniteListPopulatorLeaderBoard> list;
  std::vector<std::string> calls;
  base::Provided<CardTablePort> card_table{*this};
};

TEST_F(SectionedList, KeepsOnePoolAndSendsUnseenRowsOnAhead) {
  Open(10);
  EXPECT_EQ(Row(5).node().name, "Friend_f5");
  EXPECT_EQ(list->ElementAt(6), nullptr);

  // The header takes position 6, which moves f6 on to position 7.
  list->SetSectionIndices({6});
  list->RefreshTableView();
  list->extraBuffer = 2;
  // Three rows are marked as out of sight, one more than the buffer of two. Telling the list about
  // the last of them makes it let go of position 0 and fill 6 and 7.
  for (int position = 0; position < 3; ++position) Row(position).isVisible = false;
  list->ItemIsInvisible(2);
  game.Frame();
  EXPECT_EQ(list->ElementAt(0), nullptr);
  EXPECT_EQ(list->ElementAt(6)->node().name, "item6");
  EXPECT_EQ(Row(7).node().name, "Friend_f6");
  // Rows are reused, not added, so the table still has just as many children as the pool.
  EXPECT_EQ(list->table->node().ChildCount(), list->poolSize);
}

TEST_F(SectionedList, CountsHeadersInPositionsButNotInItsEvents) {
  Open(6);
  list->SetSectionIndices({2, 5, 6});
  list->RefreshTableView();
  list->RefreshTableView();
  // Two headers stand ahead of position 7, so it is item 5; one stands ahead of position 3, so
  // that is f2. The second refresh must not count them again.
  EXPECT_EQ(list->GetRealIndexForItem(7), 5);
  EXPECT_EQ(Row(3).node().name, "Friend_f2");

  std::vector<std::pair<int, bool>> presses;
  const auto listening = list->InfiniteItemIsPressedEvent.Subscribe(
      [&](int index, bool down) { presses.emplace_back(index, down); });
  game.RunFor(0.1s);
  game.TapAt(ui::Rect::Of(Row(3).node()).ToScreen({0, 0}));
  // Events carry the item's index, 2, and not its position, 3, and one tap gives a press and then
  // a release.
  EXPECT_THAT(presses, ElementsAre(std::pair(2, true), std::pair(2, false)));
}

TEST_F(SectionedList, InfoAndJoinGoToTheCardTable) {
  Open(2);
  game.Tap("Info", 1);
  EXPECT_TRUE(game.Shows("Friend Is Offline"));
  Row(0).onJoinBtnClick();
  EXPECT_THAT(calls, ElementsAre());

  Hub().FriendStore.GetFriend("f0")->setStatus("online");
  list->getItemsList()[Row(0).Jid] = Row(0);
  game.Tap("Info");
  Hub().OnLeaderBoardPlayerInfoRetrieved.Raise(
      {.m_join = true, .m_tableId = "t@tables.example", .m_player = Row(0).Jid});
  game.Tap("Join");
  EXPECT_THAT(calls, ElementsAre("where f0@game.example", "join t@tables.example", "leave"));
}

TEST_F(SectionedList, OneRowAtMostIsExpanded) {
  TapAndWait("Leaderboard");
  auto& screen = *engine::FindComponent<LeaderBoardScreen>();
  Open(2);
  // Each pair is the row tapped and the row open afterwards, -1 meaning none. Tapping 1 folds 0,
  // tapping 1 again folds it too, and a third tap opens it once more.
  for (const auto& [tapped, expanded] : {std::pair(0, 0), {1, 1}, {1, -1}, {1, 1}}) {
    screen.onListItemClick(Row(tapped).node());
    for (const int row : {0, 1}) {
      EXPECT_EQ(Row(row).isExpanded, row == expanded);
      EXPECT_EQ(Row(row).statusBackground->Active(), row == expanded);
    }
  }
}

TEST_F(SectionedList, RegisteredRowsComeInOneAfterAnother) {
  TapAndWait("Leaderboard");
  auto& screen = *engine::FindComponent<LeaderBoardScreen>();
  Open(2);
  for (const int row : {0, 1}) {
    // The animation brings in the rows registered here. They start hidden and deaf to touches, the
    // state it has to undo.
    screen.getItemsList()[Row(row).Jid] = Row(row);
    Row(row).node().SetActive(false);
    Row(row).thisCollider->takes_touches = false;
  }
  screen.StartRoutine(screen.StartComingItemAnim());
  // Caught midway: the first row is visible but cannot be touched yet, and the second is still
  // hidden.
  game.RunFor(0.36s);
  EXPECT_TRUE(Row(0).node().Active());
  EXPECT_FALSE(Row(1).node().Active() || Row(0).thisCollider->takes_touches);
  game.RunFor(0.7s);
  EXPECT_TRUE(Row(1).node().Active() && Row(1).thisCollider->takes_touches);
}

// The home screen's Invite tile opens the picker over the map, and back closes it again.
TEST_F(Leaderboard, TheInvitePickerOpensFromTheHomeScreen) {
  SetFriends({{"al", "0", "5"}});
  TapAndWait("Invite");
  EXPECT_TRUE(game.Shows("Invite Friends"));
  EXPECT_EQ(game.TextOf("Invite_al"), "al|Pick");
  TapAndWait("InviteFriendButton");
  EXPECT_NE(engine::FindByName("Invited_al"), nullptr);
  game.Back();
  game.RunFor(0.6s);
  EXPECT_FALSE(game.Shows("Invite Friends"));
  EXPECT_TRUE(game.CanTap("Invite"));
}

TEST(InviteTile, AsksAGuestToSignInThroughTheSocialNetwork) {
  // A plain driver, since FriendsTest would start the game as a player of the social network.
  support::GameDriver game;
  game.Tap("Invite");
  game.RunFor(0.6s);
  EXPECT_TRUE(game.Shows("Please login with facebook."));
  EXPECT_FALSE(game.Shows("Invite Friends"));
}

class InvitePicker : public FriendsTest {
 protected:
  InvitePicker() {
    SetFriends({{"al", "0", "5"}, {"bo", "0", "12"}, {"cy", "0", "3"}, {"bob", "0", "x"}});
    Canvas().node().Child("InvitePanel").SetActive(true);
    game.RunFor(0.6s);
  }

  static std::string Names() {
    std::vector<std::string> names;
    // The manager gives null past the last entry, and that ends the loop.
    for (int i = 0; const auto person = InviteManager::OfCanvas().GetInviteFriend(i); ++i) {
      names.push_back(person->FriendName());
    }
    return base::Join(names, "|");
  }
};

TEST_F(InvitePicker, ListsByLevelAndSearchesInAnyCase) {
  // By number 12 comes before 5, which as text it would not, and the level "x" goes last of the
  // four. Only the beginning is compared, as the picker lists more than these.
  EXPECT_THAT(Names(), StartsWith("bo|al|cy|bob|"));
  game.Tap("Search");
  game.Type("BO");
  Hub().getLeaderBoard();
  game.RunFor(0.1s);
  EXPECT_EQ(Names(), "bo|bob");
}

TEST_F(InvitePicker, SaysWhetherTheSearchOrTheListHasNobody) {
  game.Tap("Search");
  game.Type("zz");
  game.RunFor(0.1s);
  EXPECT_TRUE(game.Shows("Nobody by that name."));
  // A lone space counts as no search, so the empty list is explained as having nobody to invite,
  // not as a name not found.
  engine::FindComponent<ui::TextInput>()->SetText(" ");
  InviteManager::OfCanvas().SetInviteFriendList({});
  game.RunFor(0.1s);
  EXPECT_TRUE(game.Shows("There is nobody to invite just now."));
  EXPECT_FALSE(game.Shows("Nobody by that name."));
}

TEST_F(InvitePicker, FindsNamesByTheirLettersBeyondPlainLatin) {
  Hub().FriendStore.GetFriend("cy")->SetFriendName("Élodie");
  Hub().FriendStore.GetFriend("bob")->SetFriendName("Özil");
  Hub().FriendStore.GetFriend("al")->SetFriendName("ΣΟΦΊΑ");
  Hub().FriendStore.GetFriend("bo")->SetFriendName("E\xCC\x81mile");  // E and its accent.
  game.Tap("Search");
  game.Type("éLO");
  game.RunFor(0.1s);
  EXPECT_EQ(Names(), "Élodie");
  auto& field = *engine::FindComponent<ui::TextInput>();
  // An accented letter has to match whether it is one character or a letter with a combining mark,
  // in the search and in the name alike. Sigma has two small forms, σ and ς, and both must find
  // the capital. Özil is there to be left out.
  for (const auto& [typed, found] : std::vector<std::pair<std::string, std::string>>{
           {"\xC3\xA9", "E\xCC\x81mile|Élodie"},  // é in one piece.
           {"e\xCC\x81", "E\xCC\x81mile|Élodie"},
           {"σ", "ΣΟΦΊΑ"},
           {"ς", "ΣΟΦΊΑ"}}) {
    field.SetText(typed);
    game.RunFor(0.1s);
    EXPECT_EQ(Names(), found) << typed;
  }
}

TEST_F(InvitePicker, APickIsTakenBackFromItsRowOrFromTheStrip) {
  // The first way taps the row's own button again, the second the one on the strip. The first row
  // is bo's, who has the highest level.
  for (const char* way_back : {"InviteFriendButton", "RemoveButton"}) {
    TapAndWait("InviteFriendButton");
    EXPECT_NE(engine::FindByName("Invited_bo"), nullptr);
    TapAndWait(way_back);
    EXPECT_EQ(engine::FindByName("Invited_bo"), nullptr);
  }
}

TEST_F(InvitePicker, ItsTwoShareButtonsHandTheInvitationOn) {
  struct Recorder : platform::Sharing {
    void ShowSheet(const std::string& apps, const platform::SharedMessage& message) override {
      sent.push_back(apps + "|" + message.body);
    }
    bool SendTo(const std::string& package, const platform::SharedMessage& message) override {
      sent.push_back(package + "|" + message.subject + "|" + message.body);
      return true;
    }
    std::vector<std::string> sent;
  } sharing;
  // Declared after the recorder, so it is gone before the recorder is destroyed.
  const base::Provided<platform::Sharing> provided(sharing);

  TapAndWait("WhatsApp");
  TapAndWait("Invite more");
  ASSERT_EQ(sharing.sent.size(), 2);
  EXPECT_EQ(sharing.sent[0],
            "com.whatsapp|Tazumo|PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK");
  // The sheet carries the server's own invitation.
  using state::AppData;
  EXPECT_EQ(sharing.sent[1],
            AppData::SHARING_APP + "|" + AppData::Share_Text + " " + AppData::Share_Url);
}

TEST_F(InvitePicker, AddsPlainRowsFourAtATime) {
  auto& picker = InviteManager::OfCanvas();
  // A call adds four at most, whatever its name says. The picker has one entry besides the four
  // friends set up, so the rows stop at five.
  for (const int rows : {4, 5, 5}) {
    picker.AddNextTenFriendsForInvite();
    EXPECT_EQ(picker.InviteFriendsPanel->ChildCount(), rows);
  }
}

}  // namespace
}  // namespace social
