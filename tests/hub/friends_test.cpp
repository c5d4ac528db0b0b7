// Friends, their pictures, and what passes between them and the player.
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "hub/hub_test.h"
#include "records/refused_reply.h"
#include "session/vcard_manager.h"
#include "state/app_data.h"
#include "state/database/data_service.h"
#include "state/files/serializer.h"

namespace hub {
namespace {

using session::VCardManager;
using state::AppSettings;

constexpr char kPictureUrl[] = "http://pictures.example/bob.png";
// Compared whole with the queued toasts, so it must match the hub's wording to the letter.
constexpr char kTooLarge[] = "One of your lists was too large to show, so it is left out for now.";

// Each entry carries the same picture address, so one served picture is enough for any number of
// leaders. An empty `jid` makes an entry without an address.
std::string Leader(const std::string& jid, std::string_view name, std::string_view world) {
  return Tag("leader", Tag("user", jid) + Tag("name", name) + Tag("world", world) +
                           Tag("vcard", kPictureUrl));
}

// The name is Bob whatever the id, so tests that look at names build their own entries. An empty
// status means offline.
std::string Contact(std::string_view id, std::string_view jid, std::string_view status) {
  return Tag("friend",
             Tag("name", "Bob") + Tag("fb_id", id) + Tag("jabber_id", jid) + Tag("status", status));
}

// Ann is signed in, and Bob is on her leaderboard.
class Friends : public HubTest {
 protected:
  Friends() {
    // The picture and the leaderboard must be in place before the login, because signing in
    // already fetches both. The long name and world 2 are what later tests expect to find.
    http.Serve(kPictureUrl, picture);
    replies["leaderboard"] = Leader("bob@game.example", "Bartholomew", "2");
    LogIn(kSocialJid);
    Settle();
  }

  // Takes the head of the list, which is Bob only while nobody sorts before him. Call it anew
  // after a refill or a push rather than keep the reference.
  static records::Friend& Bob() { return *Hub().FriendStore.RealBuddyList().at(0); }

  // The challenger is always Bob, and the time left goes out in milliseconds: 6h becomes 21600000.
  void PushChallenge(const char* puzzle_id, std::chrono::milliseconds left) {
    Push("tazu:iq:receivechallenge",
         Tag("puzzle", Tag("puzzle_id", puzzle_id) + Tag("fbid", "bob") +
                           Tag("remaining_time", std::to_string(left.count()))));
  }

  // The puzzle is always 42, so the alert that a result leaves is told apart by the opponent
  // alone: Bob's is "bob42".
  void PushResult(const char* opponent, const char* result) {
    Push("tazu:iq:receivechallengeresult",
         Tag("puzzle", Tag("puzzle_id", "42") + Tag("fbid", opponent) + Tag("rtype", result)));
  }

  bool IsSeen(const char* alert_id) {
    // Reads the stored alert, not the one in memory. An alert that was never stored has no value
    // to read and fails the test.
    return game->dataService->GetAlertInfo(alert_id).value().IsSeen;
  }
};

TEST_F(Friends, TheLeaderboardIsReusedForHalfAnHourAndSurvivesJunk) {
  std::vector<std::size_t> answers;
  const auto listening = Hub().OnLeaderBoardSuccess.Subscribe(
      [&](const records::FriendList& friends) { answers.push_back(friends.size()); });
  // Exactly thirty minutes is still fresh, so the listener hears the old list of one at once; the
  // extra millisecond below is what sends the hub to the server.
  clock.SetNow(clock.Now() + 30min);
  Hub().getLeaderBoard();
  EXPECT_THAT(answers, ElementsAre(1));

  clock.SetNow(clock.Now() + 1ms);
  Hub().getLeaderBoard();
  // Of the four entries two remain: the one without an address is dropped, and Bob's two become
  // one. The later of his wins, and its world "many" is no number, so he ends at world 0.
  Answer("leaderboard", Leader("bob@game.example", "Bob", "1") +
                            Leader("ann@game.example", "Ann", "1") + Leader("", "Nobody", "1") +
                            Leader("bob@game.example", "Bob", "many"));
  Settle();
  EXPECT_THAT(answers, ElementsAre(1, 2));
  EXPECT_EQ(Bob().CurrentWorld(), 0);
}

TEST_F(Friends, APresenceChangeIsAnnouncedOnceAndLeavesTheRestAlone) {
  // Three pushes make two toasts, since the second "online" changes nothing. Ann's own entry comes
  // along each time without an address.
  for (const char* status : {"online", "online", ""}) {
    Push("vonsk:game:contacts", Contact("bob", "bob@game.example", status) + Contact("ann", "", ""),
         "set");
  }
  using enum records::AdminMsgData::MessageType;
  ASSERT_EQ(toasts.presence.size(), 2);
  EXPECT_EQ(toasts.presence[0].MsgTypeEnum, USER_ONLINE);
  EXPECT_EQ(toasts.presence[1].MsgTypeEnum, USER_OFFLINE);
  // A contact entry has no world in it, so the world from the leaderboard must survive the push.
  EXPECT_EQ(Bob().CurrentWorld(), 2);
  // The empty address in Ann's entry must not replace the one she signed in with.
  EXPECT_EQ(Hub().CurrentUser()->FriendJid()->Str(), kSocialJid);
}

// Newcomers go in by name; only the presence of a known friend with an address sorts the list.
TEST_F(Friends, OnlyAKnownPlayersPresenceSortsThoseOnlineFirst) {
  const auto named = [](std::string_view id, std::string_view name, std::string_view jid) {
    // Someone without an address is given no presence either, which makes Nia the friend whose
    // entry must not sort the list.
    return Tag("friend", Tag("name", name) + Tag("fb_id", id) + Tag("jabber_id", jid) +
                             Tag("status", jid.empty() ? "" : "online"));
  };
  const auto names = [] {
    std::vector<std::string> listed;
    for (const auto& person : Hub().FriendStore.RealBuddyList()) {
      listed.push_back(person->FriendName());
    }
    return listed;
  };
  Push("vonsk:game:contacts", named("zoe", "Zoe", "zoe@game.example") + named("nia", "Nia", ""),
       "set");
  EXPECT_THAT(names(), ElementsAre("Bartholomew", "Nia", "Zoe"));
  Push("vonsk:game:contacts", named("nia", "Nia", ""), "set");
  EXPECT_THAT(names(), ElementsAre("Bartholomew", "Nia", "Zoe"));
  // Zoe was online already, yet this push sorts the list, because she is known by now and has an
  // address. Those who are offline stay in order of name behind her.
  Push("vonsk:game:contacts", named("zoe", "Zoe", "zoe@game.example"), "set");
  EXPECT_THAT(names(), ElementsAre("Zoe", "Bartholomew", "Nia"));
}

// The leaderboard says nothing of who is online, and the friend list speaks only of changes.
TEST_F(Friends, APresenceOutlivesANewLeaderboard) {
  Push("vonsk:game:contacts", Contact("bob", "bob@game.example", "online"), "set");
  // Past the half hour, so the list really is filled anew and Bob's entry is read again from a
  // reply that is silent about presence.
  clock.SetNow(clock.Now() + 31min);
  Hub().getLeaderBoard();
  Answer("leaderboard", Leader("bob@game.example", "Bob", "1"));
  Settle();
  EXPECT_TRUE(Bob().IsOnline());

  // Nor is he announced again for a presence that has not changed.
  Push("vonsk:game:contacts", Contact("bob", "bob@game.example", "online"), "set");
  Push("vonsk:game:contacts", Contact("bob", "bob@game.example", ""), "set");
  using enum records::AdminMsgData::MessageType;
  // One toast is from the first push and one from the last. Had the refill lost his presence, the
  // repeated "online" would have made a third.
  ASSERT_EQ(toasts.presence.size(), 2);
  EXPECT_EQ(toasts.presence[1].MsgTypeEnum, USER_OFFLINE);
}

TEST_F(Friends, AFriendWhoJoinsAfterTheLeaderboardSendsItBackToTheServer) {
  Push("vonsk:game:contacts", Contact("cy", "cy@game.example", "online"), "set");
  // The newcomer's card is asked for as soon as he joins, and is answered before the leaderboard
  // is.
  Answer("vcards", Tag("id", "cy@game.example") + Tag("url", kPictureUrl));
  // The clock has not moved, so the list is still fresh by age. It is the newcomer who makes the
  // hub ask again, as his money and level come only with a leaderboard reply.
  Hub().getLeaderBoard();
  Answer("leaderboard",
         Leader("bob@game.example", "Bob", "1") +
             Tag("leader", Tag("user", "cy@game.example") + Tag("name", "Cy") + Tag("money", "85") +
                               Tag("level", "3") + Tag("vcard", kPictureUrl)));
  Settle();
  const auto cy = Hub().FriendStore.GetFriendByJabberId("cy@game.example");
  ASSERT_TRUE(cy);
  EXPECT_EQ(cy->Money, "85");
  EXPECT_EQ(cy->Level, "3");
}

TEST_F(Friends, APictureThatManyShareIsFetchedOnceAndKeptOnDiskOnlyOnceShown) {
  constexpr int kSharing = 40;
  std::string leaders;
  for (int i = 0; i < kSharing; ++i) {
    leaders += Leader("friend" + std::to_string(i) + "@game.example", "Friend", "1");
  }
  // An hour is past the time for which the old list would be reused.
  clock.SetNow(clock.Now() + 1h);
  Hub().getLeaderBoard();
  Answer("leaderboard", leaders);
  Settle();
  const records::FriendList& friends = Hub().FriendStore.RealBuddyList();
  ASSERT_EQ(friends.size(), kSharing);
  for (const auto& person : friends) {
    ASSERT_TRUE(person->AvatarImage());
    // One copy, checked once, whoever shows it.
    EXPECT_EQ(person->AvatarImage(), friends.front()->AvatarImage());
  }
  EXPECT_EQ(http.requested.size(), 1);  // Bob's, at the sign-in, serves them all.
  EXPECT_EQ(game.Read("AvatarDirectory/friend7.png"), std::nullopt);
  // Showing one friend's picture writes that friend's file and no other, though friend8 shares the
  // very same image.
  MainApp::PictureShown(*Hub().FriendStore.getFriendByNode("friend7"));
  EXPECT_EQ(game.Read("AvatarDirectory/friend7.png"), picture);
  EXPECT_EQ(game.Read("AvatarDirectory/friend8.png"), std::nullopt);
}

TEST_F(Friends, ALeaderboardOrFriendListPastTheStanzaBoundIsRefusedAndSaysSo) {
  std::vector<std::string> refusals;
  const auto watching = base::LineLogged().Subscribe([&](base::LogLevel, const std::string& line) {
    // The bound on length is part of the check: a refusal that quoted the nine-megabyte name in
    // the log would not be counted here.
    if (line.find("larger than") != line.npos && line.size() < 200) refusals.push_back(line);
  });
  std::vector<std::string> errors;
  const auto listening = Hub().OnLeaderBoardError.Subscribe(
      [&](const std::string& error) { errors.push_back(error); });
  int lists_over = 0;
  const auto ending = Hub().OnFriendListRetrieved.Subscribe([&] { ++lists_over; });
  // 9 << 20 is 9437184 bytes, which puts a single name past the bound on a whole stanza.
  const std::string name(9 << 20, 'x');
  clock.SetNow(clock.Now() + 1h);
  Hub().getLeaderBoard();
  Answer("leaderboard", Leader("cy@game.example", name, "1"));
  // Dee's page is small and arrives before the one that is refused, so she must be kept when the
  // list is cut short.
  Push("vonsk:game:contacts", Contact("dee", "", "online"), "set");
  Push(
      "vonsk:game:contacts",
      Tag("friend", Tag("name", name) + Tag("fb_id", "eve") + Tag("jabber_id", "eve@game.example")),
      "set");
  Settle();
  ASSERT_THAT(errors, testing::SizeIs(1));
  EXPECT_TRUE(records::IsReplyTooLarge(errors[0])) << errors[0];
  // The page after the refused one never comes: the list ends at the refusal, and once only.
  EXPECT_EQ(lists_over, 1);
  // Two stanzas were refused, the leaderboard and the friend list, but the player is told once.
  EXPECT_EQ(std::ranges::count_if(
                toasts.queued,
                [](const std::string& text) { return text.find("too large") != text.npos; }),
            1);
  EXPECT_THAT(refusals, testing::Contains(HasSubstr("Refused <iq type=\"result\">")));
  EXPECT_THAT(refusals, testing::Contains(HasSubstr("Refused <iq type=\"set\">")));
  // Signed in still, with the friends that did arrive.
  EXPECT_TRUE(Hub().IsLoggedIn());
  EXPECT_TRUE(Hub().FriendStore.GetFriend("dee"));
  EXPECT_FALSE(Hub().FriendStore.GetFriend("eve"));
  EXPECT_FALSE(Hub().FriendStore.GetFriend("cy"));
}

// The name that the friend list gives the player is saved as soon as it comes, so that a run that
// ends before the player's picture has come still leaves the next start the player's name.
TEST_F(Friends, ThePlayersOwnNameIsSavedAsTheFriendListGivesIt) {
  // Loads the file afresh on each call, so it shows what the next start would find and not what
  // the hub has in memory.
  const auto saved_name = [] {
    const auto saved = state::Serializer::Load<state::SerializedCurrentUser>(
        state::AppData::CURRENT_USER_DATA_PATH());
    return saved ? saved->FriendName : std::string("(nothing saved)");
  };
  // The entry must carry the player's own id to be taken as the player's and not as a friend's.
  const std::string own = Hub().CurrentUser()->FriendId();
  Push("vonsk:game:contacts",
       Tag("friend", Tag("name", "Ann Lee") + Tag("fb_id", own) + Tag("jabber_id", kSocialJid)),
       "set");
  RunUntil([] { return Hub().CurrentUser()->FriendName() == "Ann Lee"; });
  EXPECT_EQ(saved_name(), "Ann Lee");
  // A page that names the player without a name saves no blank over it.
  Push("vonsk:game:contacts", Tag("friend", Tag("fb_id", own) + Tag("jabber_id", kSocialJid)),
       "set");
  // The blank name does reach the user in memory. Waiting for that proves that the page was
  // handled before the file is checked.
  RunUntil([] { return Hub().CurrentUser()->FriendName().empty(); });
  EXPECT_EQ(saved_name(), "Ann Lee");
}

// A reconnect's login empties the toast queue. The refusal, still in line then, goes back in line
// after it; once told, neither a login nor a later refusal tells it again.
TEST_F(Friends, ARefusalStillInLineOutlivesTheNextLoginAndIsToldOnceARun) {
  const auto told = [&] { return std::ranges::count(toasts.queued, kTooLarge); };
  const auto reconnect = [&] {
    // The order matters: the hub must have noticed the lost connection and be waiting to retry
    // before the two seconds pass, and only then is there a login to accept.
    peer.Close();
    RunUntil([] { return Hub().IsRetryingLogin(); });
    Settle();
    Pass(2s);
    AcceptLogin(kSocialJid);
    Settle();
  };
  const auto refuse = [&] {
    // Moved on each time, or the hub would reuse its list and no oversized reply would be asked
    // for.
    clock.SetNow(clock.Now() + 1h);
    Hub().getLeaderBoard();
    Answer("leaderboard", Leader("cy@game.example", std::string(9 << 20, 'x'), "1"));
    Settle();
  };
  refuse();
  ASSERT_EQ(told(), 1);
  reconnect();
  // The login emptied the queue, so a count of one means that the message was put back, and not
  // twice.
  EXPECT_EQ(told(), 1);

  toasts.queued.clear();  // As when it has been shown.
  reconnect();
  refuse();
  EXPECT_EQ(told(), 0);
}

TEST_F(Friends, ACachedPictureServesAnyNumberOfFetchesUntilItExpires) {
  EXPECT_EQ(*Bob().AvatarImage(), picture);
  // Its file is written once a screen has shown it.
  EXPECT_EQ(game.Read("AvatarDirectory/bob.png"), std::nullopt);
  MainApp::PictureShown(Bob());
  EXPECT_EQ(game.Read("AvatarDirectory/bob.png"), picture);

  // They queue up behind one that the server must answer.
  VCardManager::GetVCard("cy@game.example", "", "", false);
  for (int i = 0; i < 3; ++i) VCardManager::GetVCard("bob@game.example", "", "", false);
  // Taken away so that its return shows that the queued fetches ran. They are served from the
  // cache, and the count of downloads stays at one.
  Bob().SetAvatarImage(nullptr);
  // A failed card must still release the queue; otherwise Bob's fetches would never get their
  // turn.
  Answer("vcards", kFail);
  Settle();
  EXPECT_TRUE(Bob().AvatarImage());
  EXPECT_FALSE(VCardManager::IsGettingVCard());
  EXPECT_EQ(http.requested.size(), 1);

  clock.SetNow(clock.Now() + 49h);
  // After 49 hours the cached picture has expired and is downloaded again. What comes is no
  // picture, so the old file must stay as it was.
  http.Serve(kPictureUrl, "<html>Not a picture</html>");
  VCardManager::GetVCard("bob@game.example", "", "", false);
  Answer("vcards", Tag("id", "bob@game.example") + Tag("url", kPictureUrl));
  Settle();
  Pass(1100ms);
  EXPECT_EQ(http.requested.size(), 2);
  EXPECT_FALSE(VCardManager::IsGettingVCard());
  EXPECT_EQ(game.Read("AvatarDirectory/bob.png"), picture);
}

TEST_F(Friends, TheLeaderboardIsAskedForAgainOnceTheClockIsSetBack) {
  std::vector<std::string> names;
  const auto listening = Hub().OnLeaderBoardSuccess.Subscribe(
      [&](const records::FriendList& friends) { names.push_back(friends.at(0)->FriendName()); });
  // The list now seems to have been filled a day in the future. A test of age alone would call it
  // fresh until the clock caught up, so the hub must ask again.
  clock.SetNow(clock.Now() - 24h);
  Hub().getLeaderBoard();
  ASSERT_THAT(names, testing::IsEmpty());
  Answer("leaderboard", Leader("bob@game.example", "Bob", "2"));
  Settle();
  // And the new fill is reused as any other.
  Hub().getLeaderBoard();
  EXPECT_THAT(names, ElementsAre("Bob", "Bob"));
}

TEST_F(Friends, ACardCannotNameAPreferenceOrAFile) {
  VCardManager::GetVCard("cy@guest.game.example", "hash", "", false);
  // The reply names an id other than the one asked for, and the setting read below must be
  // untouched by it.
  Answer("vcards", Tag("id", "default") + Tag("vcard", "UE5H"));
  // Without a time of filling the list counts as stale, so the next call asks the server though
  // the clock stands still.
  Hub().FriendStore.CreatedAt.reset();
  Hub().getLeaderBoard();
  // The escape leaves a single backslash in the address, which separates folders on Windows. Eve
  // still gets a picture in memory, but no file by that name.
  Answer("leaderboard", Leader("a\\b@game.example", "Eve", "0"));
  Settle();
  EXPECT_EQ(AppSettings::CurrentLevelHashKey.Get(), "default");
  EXPECT_TRUE(Hub().FriendStore.RealBuddyList().at(0)->AvatarImage());
  EXPECT_EQ(game.Read("AvatarDirectory/a\\b.png"), std::nullopt);
}

TEST_F(Friends, MapMarkersAreGroupedAndAMissingPictureIsTriedThreeTimes) {
  const auto marker = [](const std::string& who) {
    return Tag("player_progress", who + Tag("world", "1") + Tag("level", "3"));
  };
  const std::string missing = "http://pictures.example/missing.png";
  Hub().GetPlayerProgressForLevelScreen();
  // Three ways to a picture: Bob's comes through his id as a known friend, the second from an
  // address that works, and the third from one where nothing is served.
  Answer("getplayerprogresslevelscreen", marker(Tag("fb_id", "bob")) +
                                             marker(Tag("image_url", kPictureUrl)) +
                                             marker(Tag("image_url", missing)));
  Settle();
  // Gives the failing download time for its repeated tries.
  Pass(10s);
  // The markers are grouped by world and then by level, and level 3 in the reply is filed under 4.
  const auto& markers = Hub().PlayerProgressForLevelScreen[1][4];
  ASSERT_EQ(markers.size(), 3);
  EXPECT_TRUE(markers[0]->AvatarImage && markers[1]->AvatarImage && !markers[2]->AvatarImage);
  EXPECT_EQ(game.Read("LevelScreenPlayerImages/bob.png"), picture);
  EXPECT_EQ(std::ranges::count(http.requested, missing), 3);
}

TEST_F(Friends, AChallengeIsCountedDownFromItsArrivalToItsEnd) {
  PushChallenge("42", 6h);
  // The same challenge pushed again adds neither an entry nor a toast.
  PushChallenge("42", 6h);
  EXPECT_EQ(Hub().ReceivedChallengeList.size(), 1);
  EXPECT_THAT(toasts.queued, ElementsAre("You have got a new challenge."));
  EXPECT_THAT(screens.reminders, ElementsAre(Pair(101, 3600)));
  // A second challenge with less time left takes the reminder away. It is set again below, once 42
  // is accepted and 43 is over.
  PushChallenge("43", 4h);
  EXPECT_THAT(screens.reminders, IsEmpty());

  Hub().NotifyChallengeAccepted("bob", "42");
  Answer("challengeaccepted", Tag("challenger_id", "bob") + Tag("puzzle_id", "42"));
  Hub().NotifyChallengeCompleted({"bob", "43"});
  Answer("challengeover", Tag("puzzle_id", "43"));
  Settle();
  ASSERT_EQ(Hub().ReceivedChallengeList.size(), 1);
  EXPECT_EQ(Hub().ReceivedChallengeList[0]->Challengers[0].Status, "Accepted");
  // Accepting starts a new countdown of 24 hours, 24 * 3600 * 1000 = 86400000 ms, in place of the
  // six hours left to accept. The countdown of 43 went with its challenge.
  EXPECT_THAT(screens.countdowns, ElementsAre(Pair("bob/42", 86400000)));
  EXPECT_THAT(screens.reminders, ElementsAre(Pair(101, 3600)));
}

TEST_F(Friends, AResultIsToldAndLeavesOneUnseenAlert) {
  // Signing in has tracked events of its own, which would spoil the exact list below.
  screens.events.clear();
  PushResult("bob", "WIN");
  PushResult("bob", "GIVEUP");
  PushResult("eve", "LOSE");
  PushResult("eve", "GIVEUP");
  // Four results make three toasts. Eve is no known friend, so her defeat of Ann is told without a
  // name and her giving up not at all. Bob's name is cut to nine letters and three dots.
  EXPECT_THAT(toasts.queued,
              ElementsAre("You have won a challenge against " + base::Isolated("Bartholom..."),
                          base::Isolated("Bartholom...") + " didn't accept your challenge.",
                          "You have lost a challenge."));
  EXPECT_THAT(screens.events, ElementsAre("Challenge Level_Win", "Challenge Level_Lose"));
  // Opponent and puzzle make up the alert's id, so each opponent's second result falls on the
  // alert of the first.
  EXPECT_EQ(Hub().AvailableAlerts.size(), 2);
  // For a result's alert the first argument decides: with false it stays unseen, whatever the
  // second says.
  Hub().MarkAlertsSeen(false, true);
  EXPECT_FALSE(IsSeen("bob42"));
  Hub().MarkAlertsSeen(true, true);
  EXPECT_TRUE(IsSeen("bob42"));
}

TEST_F(Friends, GiveUpsStayStoredUntilTheServerHasThem) {
  game->AddGivenUpChallengeInfo({"bob", "42", records::CompletedChallenge::Type::GiveUp});
  // The check at the head of the loop runs before each sync, so on the second pass it shows that
  // the failed one kept the list. Only the good reply clears it, but the challenges are asked for
  // after either.
  for (const std::string& reply : {std::string(kFail), Tag("challenges", "")}) {
    EXPECT_TRUE(game->GetAllGivenUpChallenges());
    Hub().SyncGivenUpChallenges();
    Answer("syncgivenupchallenges", reply);
    EXPECT_THAT(Answer("getchallenges", ""), HasSubstr("RECEIVED"));
  }
  EXPECT_FALSE(game->GetAllGivenUpChallenges());
}

// One whom no friend list named, as a challenge's or an alert's sender, is one stand-in for every
// case of the id, named by the first alert that gives a name, whichever came first.
TEST_F(Friends, ASenderThatNoListNamedTakesTheNameThatAnAlertGives) {
  const auto first_seen = Hub().SenderOf("eve");
  EXPECT_EQ(first_seen->FriendName(), "");
  for (const char* id : {"cy", "Eve"}) {
    Push("tazu:iq:receivedalert",
         Tag("alert_type", "GiveLife") + Tag("alert_id", std::string("ask-") + id) +
             Tag("friend_id", id) +
             Tag("message", base::Isolated(std::string("Player ") + id) + " asks you for a life."));
  }
  EXPECT_EQ(Hub().SenderOf("CY")->FriendName(), "Player cy");
  EXPECT_EQ(Hub().SenderOf("cy"), Hub().SenderOf("CY"));
  EXPECT_EQ(first_seen->FriendName(), "Player Eve");
  EXPECT_EQ(Hub().SenderOf("dee")->FriendName(), "");
  // A friend on the list is returned as the very object that the list holds, and an empty id gives
  // null.
  EXPECT_EQ(Hub().SenderOf("bob").get(), &Bob());
  EXPECT_EQ(Hub().SenderOf(""), nullptr);
}

TEST_F(Friends, LivesSentTwiceAddUpInOneAlert) {
  // Both pushes carry the id "a", so the second adds its lives to the first alert: 1 + 2 = 3.
  for (const char* count : {"1", "2"}) {
    Push("tazu:iq:receivedalert",
         Tag("alert_type", "ClaimLife") + Tag("alert_id", "a") + Tag("claim_counter", count));
  }
  ASSERT_EQ(Hub().AvailableAlerts.size(), 1);
  EXPECT_EQ(Hub().AvailableAlerts[0]->ClaimLifeCounter, 3);
  EXPECT_FALSE(IsSeen("a"));
}

TEST_F(Friends, PushesReachTheBalanceTheChatHistoryAndTheMessageBox) {
  std::int64_t gems_at_event = 0;
  const auto listening = Hub().FireOnPlayerUpdateMoneyReceived.Subscribe(
      [&] { gems_at_event = Hub().CurrentUser()->Money(); });
  peer.Write("<message from='bob@game.example/x' type='chat'><body>Hello</body></message>");
  for (const std::string& content :
       {Tag("message", "No heading"), Tag("message", "Shown") + Tag("heading", "h")}) {
    peer.Write("<iq type='set' id='1'><query xmlns='vonsk:game:adminmessage'>" + content +
               "</query></iq>");
  }
  Push("tazu:iq:updatemoney", Tag("money", "150"), "set");
  EXPECT_EQ(gems_at_event, 150);
  EXPECT_EQ(Hub().getUnreadMessage().at(0).m_message, "Hello");
  EXPECT_THAT(screens.calls, ElementsAre("Admin Shown"));
}

TEST_F(Friends, InvitableFriendsAreReadPageByPageEvenFromALoopOfPages) {
  // The bare 7 is no friend and is skipped without ending the page, and the spaces around the
  // picture's address are trimmed.
  http.Serve("http://social.example/1",
             R"({"data": [{"id": "1", "name": "Cy", "picture": {"data": {"url": " u "}}}, 7],
                 "paging": {"next": "http://social.example/2"}})");
  http.Serve(
      "http://social.example/2",
      R"({"data": [{"id": 2, "picture": []}], "paging": {"next": "http://social.example/1"}})");
  Hub().StartRoutine(Hub().nextpagedata("http://social.example/1"));
  Pass(1s);
  ASSERT_EQ(Hub().invitableFriends.size(), 2);
  EXPECT_EQ(Hub().invitableFriends[0]->imageUrl, "u");
  // A capital becomes an underscore and its small letter, and an underscore is doubled: B gives _b
  // and _ gives __, so ids that differ only in case stay apart.
  EXPECT_EQ(MainApp::EncodedFBTPID("aB_1"), "a_b__1");
}

}  // namespace
}  // namespace hub
