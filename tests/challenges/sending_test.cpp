/*
 * Covers the sender's side of a challenge: picking friends, paying, and following each opponent in
 * the log. The level to send and the bid lie in the shared puzzle state, the picked friends in the
 * picker, and Go turns them into one request through the hub. What was sent is checked on the
 * friends' side through their sync, and once in the raw stanza that a scripted peer receives. The
 * puzzle id must be set and the already challenged friends fetched before the picker opens, as it
 * draws its rows from both.
 */
#include "challenges/send/challenge_ui_manager.h"
#include "challenges_test.h"
#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "support/game/board.h"
#include "support/xmpp_peer/xmpp_peer.h"

namespace challenges {
namespace {

class Sending : public WithFriends {
 protected:
  using WithFriends::WithFriends;

  void OpenPicker() {
    shell::PuzzleState().tempPuzzleId = level;
    hub::Hub().GetAlreadyChallengedFriends(level);
    Settle();
    Canvas().OpenBiddingPanel();
    game.Tap("Select friends");
    game.RunFor(0.5s);
  }
  static ChallengeUIManager& Picker() { return Canvas().node().Get<ChallengeUIManager>(); }
  static void Pick(std::string_view id) {
    // Goes to the picker directly, so friends whose rows are scrolled out of view can be picked
    // too.
    Picker().ChallengeFriend(hub::Hub().FriendStore.GetFriend(id));
  }
  static void Rewrite(std::string_view id, std::string name, std::string gems) {
    // Edits the record in the friend store, so it must happen before the picker opens and sorts
    // its rows.
    const auto person = hub::Hub().FriendStore.GetFriend(id);
    person->SetFriendName(std::move(name));
    person->Money = std::move(gems);
  }
};

TEST_F(Sending, FriendsAreListedByGemsAndFoundByName) {
  Rewrite("ann", "Joanna", "900");
  Rewrite("bob", "ANNE of the Green Hills", "10000");
  Rewrite("sample-di", "Ana", "1000");
  OpenPicker();
  // Gems are stored as text but must be ordered as numbers: compared as text, 900 would come
  // before 10000.
  EXPECT_THAT(game.TextOf("GemsCount"), testing::StartsWith("10000|1000|900|"));
  game.Tap("Search");
  game.Type("ann");
  game.RunFor(0.1s);
  // The search ignores case and matches inside a name, so it finds ANNE and Joanna but not Ana.
  // Names longer than 16 characters are cut there and end in two dots.
  EXPECT_EQ(game.TextOf("CreatorName"), "ANNE of the Gree..|Joanna");
  game.Type("zz");
  game.RunUntilShown("No friends found");
}

TEST_F(Sending, TheStripCountsThePickedAndGoChallengesThem) {
  Rewrite("bob", "Bob", "3000");
  Rewrite("ann", "Ann", "2000");
  OpenPicker();
  EXPECT_FALSE(game.CanTap("Go"));
  for (int i = 0; i < 3; ++i) game.Tap("ButtonChallenge");
  // Each friend costs 10 gems; taking one out of the strip lowers the cost to 20, which leaves 30
  // of the 50 after Go.
  EXPECT_EQ(game.TextOf("Cost") + " " + game.TextOf("FriendsCount"), "30 3");
  game.Tap("Challenged_sample-cy");
  EXPECT_EQ(game.TextOf("Cost") + " " + game.TextOf("FriendsCount"), "20 2");

  game.Tap("Go");
  game.RunUntilShown("Challenge Successfully sent.");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
  EXPECT_EQ(hub::Hub().CurrentUser()->Money(), 30);
  EXPECT_EQ(ann.Sync().challenges.at(0).PuzzleId, level);
  EXPECT_EQ(bob.Sync().challenges.at(0).PuzzleId, level);

  OpenPicker();
  EXPECT_EQ(game.TextOf("Status"), "Not Accepted|Not Accepted");
  // Friends already challenged on this level are not carried over as picks, so Go has nothing to
  // send.
  EXPECT_FALSE(game.CanTap("Go"));
}

TEST_F(Sending, TooFewGemsLeaveGoAliveAfterTheStore) {
  OpenPicker();
  // Picking the whole friend list brings the cost above the 50 gems in the purse.
  for (const auto& person : hub::Hub().FriendStore.RealBuddyList()) Pick(person->FriendId());
  game.Tap("Go");
  game.RunUntilShown("Not Enough Gems");
  game.Tap("Yes");
  game.RunUntil([] { return Canvas().StorePanel->Active(); });
  game.Back();
  // Were this flag still set after the store closes, the next tap on Go would be ignored.
  EXPECT_FALSE(Canvas().ChallengeGoButtonClick);
  game.Tap("Go");
  game.Tap("No");
  game.RunFor(0.1s);
  EXPECT_FALSE(Canvas().ChallengePanel->Active());
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST_F(Sending, AnyOtherRefusalAndANewLoginCloseThePicker) {
  OpenPicker();
  // An id that the server does not know brings a refusal that has nothing to do with gems.
  shell::PuzzleState().tempPuzzleId = "unknown";
  Pick("ann");
  game.Tap("Go");
  game.RunUntilShown("Something went wrong :(");
  EXPECT_FALSE(Canvas().ChallengePanel->Active());

  OpenPicker();
  // Imitates a login that arrives while a send is unanswered. The answer may never come after
  // that, so the picker has to give up and close.
  Picker().SetSending(true);
  hub::Hub().OnLoginSuccess.Raise();
  game.RunUntilShown("Challenge could not be sent, please try again later.");
  EXPECT_FALSE(Canvas().ChallengePanel->Active());
}

TEST_F(Sending, APlayerWhoIsStuckPassesOnAListedLevelButNoBuiltInOne) {
  const auto ask_for_help = [&] {
    Canvas().node().Get<puzzle::RetryAndAFHController>().OpenRetryPanel();
    game.Tap("Ask for help");
    game.Tap("Challenge");
  };
  support::OpenFromList(game, levels);
  ask_for_help();
  EXPECT_EQ(shell::PuzzleState().SelectedBidForChallenge, 5);
  game.Tap("15 Gems");
  game.Tap("Select friends");
  Pick("ann");
  game.RunFor(0.5s);
  // One friend picked, at the chosen bid of 15 instead of the preselected 5.
  EXPECT_EQ(game.TextOf("SelectedFriendsPanel"), "1|15|Go");
  game.Tap("Go");
  game.RunUntilShown("Challenge Successfully sent.");
  EXPECT_EQ(ann.Sync().challenges.at(0).PuzzleId, level);

  game.Restart();
  game.OpenLevel(0, 0);
  // A listed level's id is left over in the shared state. The built-in level must be refused all
  // the same, not sent under that id.
  shell::PuzzleState().tempPuzzleId = level;
  ask_for_help();
  game.Tap("Select friends");
  game.RunUntilShown("Something went wrong, please try again after sometime.");
  EXPECT_FALSE(Canvas().ChallengePanel->Active());
}

TEST_F(Sending, AskingForHelpShowsNoFriendAsChallengedOnAnotherLevel) {
  hub::Hub().SendChallenge("ann", other_level, 1);
  game.RunUntil([] { return hub::Hub().CurrentUser()->Money() == 40; });
  hub::Hub().GetAlreadyChallengedFriends(other_level);
  Settle();
  // Without an entry for the other level, the check on the statuses below would pass without
  // proving anything.
  ASSERT_FALSE(hub::Hub().ChallengedFriendsList.empty());

  support::OpenFromList(game, levels);
  Canvas().node().Get<puzzle::RetryAndAFHController>().OpenRetryPanel();
  game.Tap("Ask for help");
  game.Tap("Challenge");
  game.Tap("Select friends");
  game.RunFor(0.5s);
  // The text "Accepted" is also part of "Not Accepted", so this rules out both.
  EXPECT_THAT(game.TextOf("Status"), testing::Not(testing::HasSubstr("Accepted")));
  Pick("ann");
  game.Tap("Go");
  game.RunUntilShown("Challenge Successfully sent.");
  // Entry 0 is the challenge on the other level, sent at the start.
  EXPECT_EQ(ann.Sync().challenges.at(1).PuzzleId, level);
}

TEST_F(Sending, ALongStripFollowsItsArrows) {
  // Each temporary only registers a player on the server; the restart then loads them as friends,
  // enough to overflow the strip.
  for (int i = 0; i < 12; ++i) local_server::Player(game.server(), "extra" + std::to_string(i));
  game.Restart();
  Settle();
  OpenPicker();
  for (const auto& person : hub::Hub().FriendStore.RealBuddyList()) Pick(person->FriendId());
  game.Tap("Next");
  game.RunFor(0.5s);
  const float scrolled = Picker().ChallengedFriendSR->Scrolled();
  EXPECT_GT(scrolled, 50);
  game.Tap("Previous");
  game.RunFor(0.5s);
  EXPECT_LT(Picker().ChallengedFriendSR->Scrolled(), scrolled);
}

TEST_F(Sending, TheLogFollowsEachOpponentFromSentToWonOrLost) {
  hub::Hub().SendChallenge("ann,bob", level, 2);
  game.Tap("Challenges");
  game.Tap("Sent");
  game.RunUntilShown("26:59:");
  EXPECT_EQ(game.TextOf("GemsText"), "10|10");
  game.Skip(10min);

  ASSERT_EQ(bob.Accept(me, level), "");
  ASSERT_EQ(bob.Report({me, level, Outcome::Success}), "");
  Settle();
  // Bob has finished, so his row leaves the Sent tab. Ann's stays, and its clock shows the ten
  // skipped minutes even though the list was refreshed.
  EXPECT_EQ(engine::FindByName("Sent+" + level + "+bob"), nullptr);
  EXPECT_THAT(game.TextOf("Sent+" + level + "+ann"), testing::HasSubstr("26:49:"));

  game.Tap("Won");
  game.RunUntilShown("The challenges you win");
  ASSERT_EQ(ann.Accept(me, level), "");
  // Ann gives up, which is a win for the sender, and her row must appear in the open tab without a
  // reload.
  ASSERT_EQ(ann.Report({me, level, Outcome::GiveUp}), "");
  Settle();
  EXPECT_NE(engine::FindByName("Won_" + level + "_ann"), nullptr);
  EXPECT_FALSE(game.Shows("The challenges you win"));

  game.Tap("Lost");
  game.RunUntilShown("You sent");
  // Rows on the Lost tab carry the Won prefix too; Bob's success is the sender's loss.
  EXPECT_NE(engine::FindByName("Won_" + level + "_bob"), nullptr);
  game.Tap("UserDP");
  EXPECT_TRUE(Canvas().UserInfoPanel->Active());
}

TEST_F(Sending, OfflineTheLogStaysOnItsTab) {
  game.Tap("Challenges");
  game.RunUntilShown("No challenges");
  SetOnline(false);
  game.Tap("Sent");
  game.RunUntilShown("Cannot connect to internet.");
  // The tab changes only once its list has arrived, so the old one stays on screen.
  EXPECT_TRUE(game.Shows("No challenges"));
}

TEST(Sent, IdsGoOutInTheOrderTheyWerePicked) {
  support::XmppPeer peer;
  support::GameDriver game({.network = support::Network::kOffline});
  game.instant_network = false;
  // While the peer waits for the client, the game must still run on this same thread; a step of
  // zero time lets it work without moving its clock.
  peer.while_waiting = [] { engine::Stage::Current().Step(0s); };
  // The address has to be in place before the network becomes reachable, or the login would go
  // elsewhere.
  hub::Hub().SetServer("127.0.0.1", peer.port());
  game.network.SetReachable(true);
  peer.LogIn("me@game.example/Tazu");
  game.RunUntil([] { return hub::Hub().isUserLoggedIn; });

  shell::PuzzleState().tempPuzzleId = "7";
  auto& picker = shell::CommonCanvasManager::Instance().node().Get<ChallengeUIManager>();
  // B comes before A so that a sorted list would differ from the order of picking.
  for (const char* id : {"B", "A"}) {
    picker.ChallengeFriend(std::make_shared<records::Friend>(records::Gender{}, id, id, ""));
  }
  picker.OnGo();
  // The ids must be joined in picking order, and the count must match their number.
  EXPECT_THAT(peer.ReadStanzaWith("tazu:iq:sendchallenge"),
              testing::ContainsRegex(">B,A</user_id>.*>7</puzzle_id>.*>2</count>"));
}

}  // namespace
}  // namespace challenges
