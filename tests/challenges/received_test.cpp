/*
 * Follows a challenge on the receiver's side, from the push to its entry in the log. Ann and Bob
 * send through the server; the player then answers in the challenge list or in the pop-up on the
 * world map, and the outcome is read from the screen, the hub's signals and the sender's own sync.
 * List, pop-up and level share the hub's list of received challenges and one countdown per sender,
 * level and side. A challenge has to be received before a screen that shows it is opened, and
 * after an accept the tests wait for the level to load.
 */
#include "challenges/received/challenge_pop_up_manager.h"
#include "challenges_test.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "puzzle/challenge/game_play_challenge_elements_manager.h"
#include "shell/launch/reset_manager.h"
#include "shell/launch/scene_switcher.h"
#include "support/game/board.h"

namespace challenges {
namespace {

using records::ChallengeResultType;
using testing::StartsWith;

class Received : public WithFriends {
 protected:
  using WithFriends::WithFriends;

  void OpenPopUp() {
    game.Tap("World 1");
    game.Tap("ChallengeBlock");
    game.RunFor(0.5s);
  }
  static ChallengePopUpManager& PopUp() {
    return Canvas().ChallengePopUp->Get<ChallengePopUpManager>();
  }
  void AwaitChallengeLevel() {
    // Both conditions are needed: the challenge may be marked as being played before the board
    // takes input.
    game.RunUntil([&] { return puzzle::ChallengeBeingPlayed() && game.CanTap("Play"); });
  }
};

TEST_F(Received, APushIsAnnouncedAndItsClockDoesNotJumpAtTheNext) {
  EXPECT_EQ(game.TextOf("ChallengeCount"), "");
  ReceiveFrom(ann, level);
  game.RunUntilShown("You have got a new challenge.");
  EXPECT_EQ(game.TextOf("ChallengeCount"), "1");

  game.Tap("Challenges");
  game.RunUntilShown("26:59:");
  game.Skip(54min);
  // Skipping 54 minutes brings the clock from 26:59 to 26:05. Waiting for an exact second gives
  // the comparison after the next push a known start.
  game.RunUntilShown("26:05:07", 60s);
  ReceiveFrom(bob, level);
  // The second push rebuilds the list. Ann's clock may lose a second meanwhile but must not jump,
  // while Bob's starts from the full 27 hours.
  EXPECT_THAT(game.TextOf("Clock"), testing::MatchesRegex("26:05:0[67]\\|26:59:59"));
  game.Back();
  EXPECT_EQ(game.TextOf("ChallengeCount"), "2");
}

TEST_F(Received, AcceptStartsTheLevelAndAWinEndsUpInTheLog) {
  ReceiveFrom(ann, level);
  game.Tap("Challenges");
  game.Tap("Accept");
  AwaitChallengeLevel();
  EXPECT_EQ(shell::PuzzleState().tempPuzzle, levels[0]->Question);
  // Accepting costs the stake of 10 out of 50 gems.
  EXPECT_EQ(hub::Hub().CurrentUser()->Money(), 40);
  EXPECT_TRUE(game.Shows("26:59:"));

  game.Restart();
  game.Tap("Challenges");
  // An accepted challenge survives a restart, but is offered as Retry because the stake is already
  // paid.
  game.Tap("Retry");
  AwaitChallengeLevel();
  game.RunFor(3s);
  support::WinLevel(game);
  game.RunUntilShown("You have won this challenge");
  // The win has to remove the countdown too, or it would later run out on a finished challenge.
  EXPECT_EQ(ChallengesTimeCounter::Instance().GetTimer("ann", level, Side::RECEIVED), nullptr);
  EXPECT_FALSE(game.CanTap("Next"));
  game.Back();
  EXPECT_TRUE(shell::IsMenuInFront());

  game.Restart();
  game.Tap("Challenges");
  game.RunUntilShown("No challenges");
  game.Tap("Won");
  game.RunUntilShown("You received");
}

TEST_F(Received, RunningOutOfTimeIsReportedOnceAndNeverAsAWin) {
  ReceiveFrom(ann, level);
  game.Tap("Challenges");
  game.Tap("Accept");
  AwaitChallengeLevel();
  std::vector<Outcome> reports;
  const auto listening = hub::Hub().OnChallengeCompletedNotifySuccess.Subscribe(
      [&](const records::CompletedChallenge& report) { reports.push_back(report.Status); });

  support::PlaceAnswer(game);
  game.Tap("Play");
  // Arms the running countdown anew with 500 milliseconds, so that time runs out while the correct
  // answer is being played.
  ChallengesTimeCounter::Instance().Arm("ann", level, Side::RECEIVED, 500);
  bool congratulated = false;
  // Looks at every frame, since a congratulation that shows only briefly would be missed by a
  // single check at the end.
  for (int frame = 0; frame < 600; ++frame) {
    game.Frame();
    congratulated |= game.Shows("You have won");
  }
  EXPECT_FALSE(congratulated);
  EXPECT_THAT(reports, testing::ElementsAre(Outcome::GiveUp));
  // Results are stored from the sender's point of view: the player's failure is Ann's win.
  EXPECT_EQ(ann.Sync().results.at(0).ResultType, ChallengeResultType::WIN);

  EXPECT_TRUE(shell::IsMenuInFront());
  // An ordinary level must still be playable and winnable after the timeout.
  game.OpenLevel(0, 1);
  support::WinLevel(game);
}

TEST_F(Received, AGiveUpMadeOfflineIsSentAtTheNextLogin) {
  ReceiveFrom(ann, level);
  game.Tap("Challenges");
  game.RunUntilShown("Give up");
  SetOnline(false);
  game.Tap("Give up");
  game.RunUntilShown("No challenges");
  // Nothing can have reached the server yet; the give-up has to be kept across the restart and
  // sent after login.
  EXPECT_TRUE(ann.Sync().results.empty());

  game.Restart();
  Settle();
  // This challenge was never accepted, so Ann gets GIVEUP, not the WIN that she gets when an
  // accepted one fails.
  EXPECT_EQ(ann.Sync().results.at(0).ResultType, ChallengeResultType::GIVEUP);
  EXPECT_TRUE(hub::Hub().ReceivedChallengeList.empty());
}

TEST_F(Received, GivingOneUpOfflineLeavesTheOthersListed) {
  ReceiveFrom(ann, level);
  ReceiveFrom(bob, level);
  game.Tap("Challenges");
  game.RunUntilShown("Give up");
  SetOnline(false);
  game.Tap("Give up");
  game.RunFor(0.1s);
  // The pattern allows no bar, so exactly one name is left in the list.
  EXPECT_THAT(game.TextOf("CreatorName"), testing::MatchesRegex("Player[^|]*"));
  game.Tap("Give up");
  game.RunUntilShown("No challenges");
}

TEST_F(Received, TooFewGemsOfferTheStoreAndLeaveAcceptAlive) {
  ReceiveFrom(ann, level);
  // A challenge to one friend costs 10 gems, so five of them use up the 50.
  for (const auto& own : levels) hub::Hub().SendChallenge("bob", own->PuzzleId, 1);
  game.RunUntil([] { return hub::Hub().CurrentUser()->Money() == 0; });
  game.Tap("Challenges");
  game.Tap("Accept");
  game.RunUntilShown("Not Enough Gems");
  game.Tap("No");
  // Accept is tapped again after the refusal: had the first attempt left it locked, the store
  // offer would not come back.
  game.Tap("Accept");
  game.Tap("Yes");
  game.RunUntil([] { return Canvas().StorePanel->Active(); });
}

TEST_F(Received, ThePopUpStepsThroughTheListAndClosesWithTheLastGiveUp) {
  ReceiveFrom(ann, level);
  ReceiveFrom(ann, other_level);
  ReceiveFrom(bob, level);
  OpenPopUp();
  EXPECT_EQ(game.TextOf("CountText"), "1/3");
  EXPECT_EQ(game.TextOf("OnWinText") + game.TextOf("OnLoseText"), "+10-10");
  // The clock shows whole hours, so just under 27 hours reads 26.
  EXPECT_EQ(game.TextOf("MessageText") + game.TextOf("HourClock"), "Accept In26");
  EXPECT_FALSE(game.CanTap("Previous"));
  game.Tap("Next");
  game.Tap("Next");
  EXPECT_FALSE(game.CanTap("Next"));

  // Starts at the last of three. Each give-up removes the shown challenge and moves to a remaining
  // one, and after the last the pop-up closes and its count is gone.
  for (const char* count : {"2/2", "1/1", ""}) {
    game.Tap("Give up");
    game.RunFor(0.5s);
    EXPECT_EQ(game.TextOf("CountText"), count);
  }
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
  EXPECT_EQ(engine::FindByTag("ChallengeBlock"), nullptr);

  // Asked to open with nothing to show, the pop-up must not leave an empty panel on the stack.
  Canvas().OnChallengeRetryPopUp();
  game.RunFor(0.1s);
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST_F(Received, ASecondGiveUpBeforeTheAnswerIsNotReported) {
  ReceiveFrom(ann, level);
  ReceiveFrom(bob, level);
  OpenPopUp();
  game.Tap("Next");
  int reports = 0;
  const auto listening = hub::Hub().OnChallengeCompletedNotifySuccess.Subscribe(
      [&](const records::CompletedChallenge& /*report*/) { ++reports; });

  const ChallengePtr shown = PopUp().GetCurrentChallengeInfo();
  // Called directly, twice in a row, so that the second call comes before any answer. Only one
  // report may go out, and only one of the two challenges may disappear.
  PopUp().GiveUpChallenge(shown);
  PopUp().GiveUpChallenge(shown);
  game.RunFor(1s);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(game.TextOf("CountText"), "1/1");

  // Once answered, the one left can be given up as usual.
  game.Tap("Give up");
  game.RunFor(1s);
  EXPECT_EQ(reports, 2);
}

TEST_F(Received, ThePopUpIgnoresItsButtonsWhileAnAcceptIsPending) {
  ReceiveFrom(ann, level);
  ReceiveFrom(bob, other_level);
  OpenPopUp();
  const ChallengePtr shown = PopUp().GetCurrentChallengeInfo();
  int accepts = 0;
  const auto listening = hub::Hub().OnAcceptChallengeSuccess.Subscribe([&] { ++accepts; });

  PopUp().OnChallengeAcceptedButton();
  // The accept is still unanswered here. Stepping on now would tie the answer to the other
  // challenge, which is why Bob's uses a different level: the loaded puzzle id would give the
  // mix-up away.
  PopUp().OnNextButton();
  PopUp().OnChallengeAcceptedButton();
  EXPECT_EQ(PopUp().GetCurrentChallengeInfo(), shown);
  AwaitChallengeLevel();
  EXPECT_EQ(shell::PuzzleState().tempPuzzleId, shown->PuzzleId);
  EXPECT_EQ(accepts, 1);
}

TEST_F(Received, ThePopUpShowsNobodyForAStrangerAndNoGaugeWithoutATotalTime) {
  ReceiveFrom(ann, level);
  ReceiveFrom(bob, level);
  OpenPopUp();
  EXPECT_THAT(game.TextOf("Challenger"), StartsWith("Player"));
  // Changes the hub's own entry in place. It is the last in the list, so the change shows once
  // Next moves on to it.
  auto& sender = hub::Hub().ReceivedChallengeList.back()->Challengers.front();
  sender.FbId = "stranger";
  sender.MaxTime = 0;
  game.Tap("Next");
  EXPECT_EQ(game.TextOf("Challenger"), "");
  // A total time of 0 cannot be divided by, so the gauge stays empty.
  EXPECT_EQ(PopUp().TimerFillImage->fill_amount, 0);
  game.Tap("UserDP");
  EXPECT_FALSE(Canvas().UserInfoPanel->Active());
}

TEST_F(Received, AnArrowLeadsBackToABlockThatIsOutOfSight) {
  ReceiveFrom(ann, level);
  game.Tap("World 1");
  game.RunUntil([&] { return game.CanTap("ChallengeBlock"); });
  EXPECT_FALSE(game.CanTap("IndicatorLeft"));
  // Two drags of 1000 to the left move the map far enough for the block to leave the screen on its
  // left side, so only the left arrow may appear.
  for (int i = 0; i < 2; ++i) game.Drag({1100, 560}, {100, 560});
  game.RunFor(2s);
  EXPECT_FALSE(game.CanTap("IndicatorRight"));
  game.Tap("IndicatorLeft");
  game.RunUntil([&] { return game.CanTap("ChallengeBlock") && !game.CanTap("IndicatorLeft"); });
}

TEST_F(Received, CountdownsKeepTheirSidesApartRestartWhenArmedAndEndAtLogout) {
  auto& counter = ChallengesTimeCounter::Instance();
  const auto received = counter.Arm("ann", level, Side::RECEIVED, 60'000);
  // Same friend and level, but the other side: this countdown ends after 100 milliseconds, and the
  // received one must keep running regardless.
  const auto sent = counter.Arm("ann", level, Side::SENT, 100);
  game.RunFor(2s);
  EXPECT_LT(received->RemainingTimeSpan, 59s);

  // Arming again returns the same object with a new time, so a row that already holds the pointer
  // follows along. 30 * 3,600,000 ms is 30 hours, and the format does not wrap at 24.
  EXPECT_EQ(counter.Arm("ann", level, Side::SENT, 30 * 3'600'000), sent);
  EXPECT_EQ(FormatCountdown(sent->RemainingTimeSpan), "30:00:00");
  game.RunFor(0.5s);
  // About 29:59:59.5 is left and reads 29:59:59: fractions of a second are cut off, not rounded
  // up.
  EXPECT_EQ(FormatCountdown(sent->RemainingTimeSpan), "29:59:59");

  shell::LogOut();
  EXPECT_EQ(counter.GetTimer("ann", level, Side::SENT), nullptr);
  EXPECT_EQ(counter.GetTimer("ann", level, Side::RECEIVED), nullptr);
}

}  // namespace
}  // namespace challenges
