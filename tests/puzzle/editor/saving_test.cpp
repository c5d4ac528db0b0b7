/*
 * Saves levels built in the editor and checks where each one ends up: on the server exactly once,
 * on the device while the server cannot be reached, or still on the board when nothing could store
 * it. A test presses a button or calls the editor's handler, waits for the board to empty, and
 * mostly ends in ExpectPublishedOnce, which restarts the game online and reads the list of created
 * levels. UnansweredSave puts a peer in the server's place that takes the save and stays silent.
 */
#include <SQLiteCpp/Database.h>

#include "base/files.h"
#include "engine/scene/stage.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/editing.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/launch/scene_switcher.h"
#include "state/app_data.h"
#include "support/xmpp_peer/xmpp_peer.h"

namespace puzzle {
namespace {

using hub::Hub;
using support::Network;

// What the server must hold for the level that BuildFirstLevel makes; ExpectPublishedOnce compares
// both strings whole.
constexpr char kQuestion[] =
    "0000000000000000000000001110000100000010000000000,0,3,5,5,3,R,1,0,0,0,0,0,0";
constexpr char kAnswer[] = "1,33U,;0,;0,;0,;0,;0,#";

// Of the first level in My Levels, which is open.
void ExpectPictureAndAWinByHint(support::GameDriver& game) {
  const std::string id = Hub().PuzzleStore.ListOf(records::PuzzleType::CREATED).at(0)->PuzzleId;
  const auto picture = base::ReadFile(state::AppData::PUZZLE_IMAGE_DIRECTORY() + '/' + id + ".jpg");
  // A JPEG begins with these two bytes. If the file is missing, value() throws and the test fails
  // as well.
  EXPECT_TRUE(picture.value().starts_with("\xFF\xD8"));

  game.Tap("ButtonPlay");
  game.Tap("Play");
  game.Tap("Hint");
  game.Tap("Solve");
  game.RunFor(5s);
  game.Tap("Play");
  game.RunUntilShown("Puzzle Solved!");
}

// The first level is built and won, and the save panel is up.
class Saving : public Editing {
 protected:
  explicit Saving(Network network = Network::kGuest) : Editing({.network = network}) {
    BuildFirstLevel(game);
    WinTestRun(game);
  }

  static ButtonLevelMaking& Editor() { return engine::MainCameraNode()->Get<ButtonLevelMaking>(); }
  static int OnDevice() { return shell::PuzzleState().GetSavedCreatedPuzzles().value().size(); }

  void AwaitEmptyBoard() {
    // The board is emptied once the level has been stored somewhere, so this is the sign that a
    // save has ended.
    game.RunUntil([] { return !Board().IsThereAnyProgress(); });
    EXPECT_FALSE(IsShown("SavePanel") || IsShown("LoadingImage"));
  }

  void GoOffline() {
    game.network.SetReachable(false);
    game.RunFor(3s);
  }

  // After a restart with the network up, which uploads what is waiting.
  const records::PuzzleList& Published() {
    game.network.SetReachable(true);
    game.Restart();
    game.Tap("My Levels");
    game.RunFor(3s);
    return Hub().PuzzleStore.ListOf(records::PuzzleType::CREATED);
  }

  // A list of one rules out a second copy as well as a lost level, and nothing left on the device
  // means that the local copy went once it was uploaded.
  void ExpectPublishedOnce() {
    const records::PuzzleList& levels = Published();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_NE(levels[0]->PuzzleId, "");
    EXPECT_EQ(levels[0]->Question, kQuestion);
    EXPECT_EQ(levels[0]->Solution, kAnswer);
    EXPECT_EQ(OnDevice(), 0);
  }
};

class SocialSaving : public Saving {
 protected:
  SocialSaving() : Saving(Network::kSocial) {}
};

TEST_F(Saving, FurtherPressesWhileTheServerAnswersDoNothing) {
  EXPECT_EQ(game.TextOf("WorldNumber"), "You've Created a puzzle for World 1");
  // The handlers are called directly and the game does not run in between, so all six presses come
  // before any answer. Only the first may count, hence the message of a plain save.
  for (const auto press :
       {&ButtonLevelMaking::OnSaveButton, &ButtonLevelMaking::OnRetry,
        &ButtonLevelMaking::OnSaveButton, &ButtonLevelMaking::OnSaveAndFavourite,
        &ButtonLevelMaking::OnSaveAndChallenge, &ButtonLevelMaking::OnCancelButton}) {
    (Editor().*press)();
  }
  AwaitEmptyBoard();
  game.RunUntilShown("Level has been saved successfully.");
  ExpectPublishedOnce();
}

TEST_F(Saving, AGuestsChallengeIsAPlainSave) {
  game.Tap("Save & Challenge");
  AwaitEmptyBoard();
  game.RunUntilShown("Please login with facebook to challenge your friends.");
  ExpectPublishedOnce();
}

TEST_F(SocialSaving, AChallengeGoesOnToTheStakeOverAnEmptyBoard) {
  game.Tap("Save & Challenge");
  game.RunUntil([] { return IsShown("BiddingPanel"); });
  AwaitEmptyBoard();
  // Read before Published restarts the game, to compare the level being staked with the one on the
  // server.
  const std::string id = shell::PuzzleState().tempPuzzleId;
  EXPECT_EQ(Published().at(0)->PuzzleId, id);
}

TEST_F(SocialSaving, OfflineEveryWayKeepsTheLevelOnTheDevice) {
  GoOffline();
  // The first round uses the level that the fixture built. Each later one builds its own, so the
  // count on the device goes 1, 2, 3.
  for (int kept = 0; const char* button : {"Save", "Save & Challenge", "Save & Favourite"}) {
    if (kept > 0) {
      BuildFirstLevel(game);
      Paint(game, {{1, kept}});  // The same board again would be the same level.
      WinTestRun(game);
    }
    game.Tap(button);
    AwaitEmptyBoard();
    EXPECT_EQ(OnDevice(), ++kept) << button;
  }
  game.RunUntilShown("Cannot connect to internet.", 0.5s);
  EXPECT_EQ(Published().size(), 3u);
  EXPECT_EQ(OnDevice(), 0);
}

TEST_F(SocialSaving, AChallengeThatTheGateStopsEndsAsAPlainSave) {
  Editor().OnSaveAndChallenge();
  // Tells the gate directly that the network is gone, just after the press, while the connection
  // itself stays up.
  Editor().node().Get<shell::InteractibilityBasedOnInternetController>().OnNetworkChange(false);
  AwaitEmptyBoard();
  game.RunUntilShown("Cannot connect to internet.");
  ExpectPublishedOnce();
}

TEST_F(Saving, AFavouriteIsMarked) {
  game.Tap("Save & Favourite");
  AwaitEmptyBoard();
  game.RunUntilShown("Level has been saved and added to favourite successfully.");
  EXPECT_TRUE(Published().at(0)->IsFavourite);
}

TEST_F(Saving, AFailedFavouriteLeavesNoSecondCopy) {
  // Raised as soon as the save succeeds, so the level is already on the server when marking it
  // fails. A copy kept on the device now would be uploaded as a second level.
  const auto failure = Hub().OnSavePuzzleSuccess.Subscribe(
      [] { Hub().OnAddPuzzleToFavouriteError.Raise("internal error"); });
  game.Tap("Save & Favourite");
  AwaitEmptyBoard();
  game.RunUntilShown("Something went wrong :(");
  ExpectPublishedOnce();
}

TEST_F(Saving, AServerThatVanishesLeavesTheLevelOnTheDevice) {
  game.StopServer();
  Editor().OnSaveButton();
  // Only the server is gone and the network still reports itself up, so the save has to give up by
  // itself, which may take long.
  game.RunUntil([] { return OnDevice() == 1; }, 120s);
  AwaitEmptyBoard();
  game.StartServer();
  ExpectPublishedOnce();
}

TEST_F(Saving, ALevelSavedOfflineIsUploadedOnceAndCanBePlayed) {
  GoOffline();
  game.Tap("Save");
  game.RunUntilShown("Level has been saved locally.");
  ExpectPublishedOnce();
  // Restarts once more, to see that the upload is not repeated.
  ExpectPublishedOnce();
  ExpectPictureAndAWinByHint(game);
}

TEST_F(Saving, AnAnswerThatIsLostDoesNotPublishTheLevelAgain) {
  Editor().OnSaveButton();
  // Raised by hand while the real save is on its way. The level is kept on the device although the
  // server may have it too, and the later upload must still leave one.
  Hub().OnSavePuzzleError.Raise("Timeout");
  AwaitEmptyBoard();
  EXPECT_EQ(OnDevice(), 1);
  ExpectPublishedOnce();
}

TEST_F(Saving, LeavingWaitsForTheAnswerAndStillLeaves) {
  Editor().OnSaveAndFavourite();
  // The same as answering Yes to the question about leaving, with the save still unanswered.
  Editor().QuitCallback(true);
  game.RunUntil(shell::IsMenuInFront);
  EXPECT_EQ(OnDevice(), 0);
  ExpectPublishedOnce();
}

TEST_F(Saving, ASaveThatEndsUnderTheQuestionDoesNotKeepThePlayerIn) {
  Editor().OnSaveButton();
  // Puts up the question about leaving, and the save then empties the board beneath it.
  Editor().HandleBackButton();
  AwaitEmptyBoard();
  game.Tap("Yes");
  game.RunUntil(shell::IsMenuInFront);
}

// The save goes to a server that never answers.
class UnansweredSave : public Saving {
 protected:
  UnansweredSave() {
    // Taken before the connection is dropped, since the peer needs it for the login.
    const std::string address = Hub().CurrentUser()->FriendJid()->Str();
    GoOffline();
    game.instant_network = false;
    // The peer waits on the test's own thread, so the game must be stepped meanwhile or neither
    // side would get any further.
    peer.while_waiting = [] { engine::Stage::Current().Step(0s); };
    Hub().SetServer("127.0.0.1", peer.port());
    // Comes after the change of server, so that the game logs in to the peer when it connects
    // again.
    game.network.SetReachable(true);
    peer.LogIn(address);
    game.RunUntil([] { return Hub().isUserLoggedIn; });
    Editor().OnSaveButton();
    // Returns once the save has reached the peer, so each test starts with a save under way and no
    // answer to come.
    peer.ReadStanzaWith("tazu:iq:savepuzzle");
  }

  void ExpectPublishedByTheRealServer() {
    // The peer is put away before ExpectPublishedOnce restarts the game, and no longer steps it.
    peer.while_waiting = nullptr;
    peer.Close();
    game.instant_network = true;
    ExpectPublishedOnce();
  }

  support::XmppPeer peer;
};

TEST_F(UnansweredSave, SurvivesLeavingTheEditor) {
  game.Back();
  game.Tap("Yes");
  game.RunUntil(shell::IsMenuInFront, 10s);
  EXPECT_EQ(OnDevice(), 1);
  ExpectPublishedByTheRealServer();
}

// Here the restart itself is what ends the game with its save still open.
TEST_F(UnansweredSave, SurvivesClosingTheGame) { ExpectPublishedByTheRealServer(); }

TEST_F(Saving, ALevelThatCannotBeStoredStaysOnTheBoard) {
  GoOffline();
  SQLite::Database file(game.DataFolder() + "/TAZU.db", SQLite::OPEN_READWRITE);
  // With its table renamed the local store fails, and offline the server is out of reach too, so
  // the board holds the only copy of the level.
  file.exec("ALTER TABLE CreatedPuzzlesTable RENAME TO Away");
  game.Tap("Save");
  game.RunUntilShown("Something went wrong. Please try again later.");
  EXPECT_EQ(TagAt({3, 3}), "Up");

  file.exec("ALTER TABLE Away RENAME TO CreatedPuzzlesTable");
  game.Tap("Save");
  AwaitEmptyBoard();
  ExpectPublishedOnce();
}

TEST_F(Saving, ABoardThatCanChangeAgainCannotBeSaved) {
  game.Tap("Share");
  game.Back();
  game.Tap("Keep editing");
  EXPECT_FALSE(IsShown("SavePanel"));
  WinTestRun(game);
  // Called with the save panel up again after the second win; the panel must go, as the board is
  // no longer fixed.
  Editor().TogglePlay();
  EXPECT_FALSE(IsShown("SavePanel"));
}

TEST_F(Editing, ALevelOfEverythingIsSavedListedAndSolvedByItsHint) {
  BuildLevelOfEverything(game);
  WinTestRun(game);
  EXPECT_EQ(game.TextOf("WorldNumber"), "You've Created a puzzle for World 3");
  game.Tap("Save");
  game.RunFor(1s);
  game.Back();
  game.Tap("My Levels");
  game.RunFor(3s);
  ExpectPictureAndAWinByHint(game);
}

}  // namespace
}  // namespace puzzle
