/*
 * Plays challenges through the running game and checks the header's clock, how a reported outcome
 * ends the visit, the price of retries, and the keeping of a challenger's picture. ChallengePlay
 * prepares one challenge, which the tests open and whose outcome they raise on the hub.
 * FriendsChallenge runs on the social network instead and takes its challengers from the friend
 * list.
 */
#include <filesystem>

#include "base/files.h"
#include "hub/main_app.h"
#include "puzzle/playing.h"
#include "shell/canvas/common_canvas_manager.h"
#include "state/app_data.h"

namespace puzzle {
namespace {

using Outcome = records::CompletedChallenge::Type;

// The server's word on a challenge is given here by hand; the challenges' own tests get it from
// the server.
class ChallengePlay : public Playing {
 protected:
  ChallengePlay() {
    // Assigns only the base part, the facts of the level; the fields that ChallengeInfo adds are
    // left alone.
    static_cast<records::PuzzleInfo&>(challenge) = support::ListedLevel(0, 0);
    // Milliseconds held as a double: 2:05:10 makes 7,510,000.
    const std::chrono::milliseconds left = 2h + 5min + 10s;
    challenge.Challengers = {{.FbId = "ann@game.example", .TimeRemaining = 1.0 * left.count()}};
  }

  void Report(Outcome outcome, std::string challenger = "ann@game.example") {
    hub::Hub().OnChallengeCompletedNotifySuccess.Raise({challenger, challenge.PuzzleId, outcome});
  }

  records::ChallengeInfo challenge;
};

TEST_F(ChallengePlay, TheClockRunsOnFromVisitToVisit) {
  const auto shared = std::make_shared<records::ChallengeInfo>(challenge);
  shell::CommonCanvasManager::Instance().PlayChallenge(shared);
  game.RunFor(1.1s);
  EXPECT_EQ(game.TextOf("ChallengeClock"), "2:05:09");

  game.Skip(1h);
  OpenChallenge(game, challenge);
  // The fixture's challenge still says 2:05:10, so the game itself must have counted the hour
  // since the first visit. The last digit is left open because opening the level takes time too.
  EXPECT_TRUE(game.TextOf("ChallengeClock").starts_with("1:05:0"));
}

TEST_F(ChallengePlay, OnceReportedWonItIsLeftAtOnce) {
  OpenChallenge(game, challenge);
  WinLevel(game);
  game.RunUntilShown("Error sending challenge result to server");  // A guest cannot report.
  // A report that names another challenger must leave this challenge running.
  Report(Outcome::Success, "bob@game.example");
  EXPECT_TRUE(IsShown("ChallengeHeader"));

  Report(Outcome::Success);
  game.RunUntilShown("You have won this challenge");
  EXPECT_FALSE(IsShown("ChallengeHeader") || game.CanTap("Next"));
  game.Back();
  EXPECT_TRUE(shell::IsMenuInFront());
}

TEST_F(ChallengePlay, RunningOutMidRunNeverWinsAndLeavesTheNextLevelPlayable) {
  OpenChallenge(game, challenge);
  PlaceAnswer(game);
  game.Tap("Play");
  game.RunFor(2.5s);
  // The outcome arrives while the run is still going; the two seconds that follow would show a win
  // if the run were allowed to finish.
  Report(Outcome::GiveUp);
  EXPECT_TRUE(shell::IsMenuInFront());
  game.RunFor(2s);
  EXPECT_FALSE(game.Shows("won"));

  Open(0, 1);
  EXPECT_FALSE(IsShown("ChallengeHeader"));
  WinLevel(game);
  // This late report is about level 0, 0, while 0, 1 has just been won, so the panel for the next
  // puzzle must stay.
  Report(Outcome::TimeOver);
  EXPECT_TRUE(IsShown("PanelNextPuzzle"));
}

TEST_F(ChallengePlay, WithoutAChallengerThereIsNoHeader) {
  challenge.Challengers.clear();
  OpenChallenge(game, challenge);
  EXPECT_FALSE(IsShown("ChallengeHeader"));
  WinLevel(game);
}

TEST_F(ChallengePlay, RetriesDoubleInPriceUntilTheDayIsOver) {
  const auto open_window = [&] {
    game.Tap("Stuck?");
    game.RunFor(0.5s);
  };
  OpenChallenge(game, challenge);
  for (const char* price : {"1", "2", "4"}) {
    open_window();
    EXPECT_EQ(game.TextOf("Retry"), price);
    game.Tap("Retry");
  }

  game.Skip(1h);
  game.Restart();
  OpenChallenge(game, challenge);
  open_window();
  EXPECT_EQ(game.TextOf("RetryCount"), "Retry - 3/10");
  // The day had 24 hours at the first retry. One hour and a few seconds later a little under 23
  // hours are left, hence 22:59.
  EXPECT_TRUE(game.TextOf("RetryClock").starts_with("22:59:"));
  game.Back();
  EXPECT_TRUE(shell::IsMenuInFront());

  // With the hour skipped before, this passes the full 24 hours, and the price starts from 1
  // again.
  game.Skip(23h);
  game.RunFor(0.1s);
  OpenChallenge(game, challenge);
  open_window();
  EXPECT_EQ(game.TextOf("Retry"), "1");
}

// A friend's picture on the challenge's header is kept on disk for the next run.
class FriendsChallenge : public Playing {
 protected:
  FriendsChallenge() : Playing({.network = support::Network::kSocial}) { game.RunFor(1s); }
};

// Whether it was there when the header opened, or came for it.
TEST_F(FriendsChallenge, KeepsTheChallengersPictureOnceItShows) {
  const records::FriendList friends = hub::Hub().FriendStore.RealBuddyList();
  ASSERT_GE(friends.size(), 2);
  // The first round takes a friend whose picture is already in memory, the second one whose
  // picture has to come while the header is up.
  for (const bool late : {false, true}) {
    const auto& challenger = friends[late ? 1 : 0];
    ASSERT_TRUE(challenger->AvatarImage());
    const std::string file =
        state::AppData::AVATAR_DIRECTORY() + "//" + challenger->FriendJid()->Node() + ".png";
    EXPECT_FALSE(base::ReadFile(file));
    if (late) {
      // Its file gone, the picture is downloaded again.
      hub::MainApp::PictureShown(*challenger);
      std::filesystem::remove(file);
      // With the file and the picture in memory both gone, the header opens with nothing to show.
      challenger->SetAvatarImage(nullptr);
    }
    records::ChallengeInfo challenge;
    static_cast<records::PuzzleInfo&>(challenge) = support::ListedLevel(0, 0);
    challenge.Challengers = {{.FbId = challenger->FriendId() + "@game.example",
                              .TimeRemaining = std::chrono::milliseconds(1h).count() * 1.0}};
    OpenChallenge(game, challenge);
    game.RunFor(1s);
    ASSERT_TRUE(challenger->AvatarImage()) << late;
    EXPECT_EQ(base::ReadFile(file), *challenger->AvatarImage()) << late;
    game.Back();
    game.RunFor(1s);
  }
}

}  // namespace
}  // namespace puzzle
