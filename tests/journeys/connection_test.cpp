// The whole game against a server that comes, goes and misbehaves, and a disk that does too. The
// player must always reach the world map, and lose nothing on the way.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/preferences.h"
#include "platform/server_settings.h"
#include "shell/launch/loading_manager.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/services/puzzle_state.h"
#include "state/database/data_service.h"
#include "state/util/util.h"
#include "support/game/board.h"
#include "support/game/shortcuts.h"
#include "support/xmpp_peer/xmpp_peer.h"

namespace journeys {
namespace {

using hub::Hub;
using shell::PuzzleState;
using support::GameDriver;
using support::IsPastLogin;
using support::Network;
using testing::HasSubstr;
using testing::Not;

// The id the tests expect for the guest player, offline and logged in alike. Stored progress is
// looked up under it and pushes are addressed to it, so a changed guest id breaks most of the
// tests here.
constexpr char kGuest[] = "c1e97389f1b6e98c687bcd702e05c57b";

void Open(GameDriver& game, int world, int level) {
  game.OpenLevel(world, level);
  // The dialog does not stand in front of every level, so it is dismissed only when its button can
  // be tapped.
  if (game.CanTap("Got it!")) game.Tap("Got it!");
}

void Win(GameDriver& game, int world, int level) {
  Open(game, world, level);
  WinLevel(game);
}

// The flag only tells that the login went through. The extra second leaves time for what follows
// it, since callers compare progress and puzzles straight afterwards.
void AwaitLogin(GameDriver& game) {
  game.RunUntil([] { return Hub().isUserLoggedIn; });
  game.RunFor(1s);
}

// Starts the game again, and gives the time from the login panel to the world map.
float TimeToTheMap(GameDriver& game) {
  // With the wait left on, Restart would use up the very time that is to be measured. The setting
  // is not put back, so later restarts of the same game do not wait either.
  game.setup.wait_for_menu = false;
  game.Restart();
  // Two waits in a row: the first, up to the menu scene, is thrown away, and only the second is
  // returned.
  game.RunUntil([] { return engine::Scenes().ActiveName() == "MenuN"; });
  return game.RunUntil(IsPastLogin).count();
}

std::string Solved(const GameDriver& game) { return game.TextOf("UserLevel"); }

// Gives one entry for each world, joined by "|", with the world and then the highest level won,
// both counted from zero. Wins of levels 0 and 1 in world 0 read "1_0_1"; a world that is open but
// has no win ends in -1. With nothing stored the text is empty.
std::string StoredProgress() {
  const auto stored = PuzzleState().GetAllProgress(kGuest);
  return stored ? records::ProgressRecord(*stored) : "";
}

// The list is complete before it is returned, so a caller may rewrite the files while going
// through it.
std::vector<std::string> FilesOf(const GameDriver& game) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

// A world's built-in level in another's place, as the server's data lists it.
std::string Moved(int built_in_level, int world, int level) {
  // The board comes from the same world that it is listed in: Moved(3, 0, 0) puts the fourth level
  // of world 0 in the place of its first.
  const auto board = support::ListedLevel(world, built_in_level);
  return fmt::format(R"({{"grid": "{}", "solution": "{}", "world": {}, "level": {}}})",
                     board.Question, board.Solution, world, level);
}

TEST(Connection, WhatIsDoneOfflineReachesTheServerAndComesBackToAWipedDevice) {
  GameDriver game({.network = Network::kOffline});
  game.RunFor(1s);
  EXPECT_EQ(Hub().CurrentUser()->FriendId(), kGuest);
  EXPECT_EQ(game.TextOf("Lives"), "5");
  Win(game, 0, 0);
  Win(game, 0, 1);
  // A built-in level stands in for one the player made, because its solution is known to fit its
  // question.
  PuzzleState().CreatedPuzzleQuestion = support::ListedLevel(0, 5).Question;
  PuzzleState().CreatedPuzzleAnswer = support::ListedLevel(0, 5).Solution;
  ASSERT_TRUE(PuzzleState().SaveCreatedPuzzle());
  game.RunUntilShown("Level has been saved locally.");

  game.Restart();
  // The network returns only after the restart, so the login has to happen in a game that is
  // already running.
  game.network.SetReachable(true);
  AwaitLogin(game);
  EXPECT_EQ(Solved(game), "2");
  // Once published, the puzzle has left the local list and carries an id in the player's own list
  // of created puzzles.
  EXPECT_THAT(PuzzleState().GetSavedCreatedPuzzles().value(), testing::IsEmpty());
  EXPECT_NE(Hub().PuzzleStore.ListOf(records::PuzzleType::CREATED).at(0)->PuzzleId, "");

  // The game is down while its files are read and then deleted, so it cannot write them anew in
  // between. None of them may hold the device id as plain text.
  game.Quit();
  for (const std::string& file : FilesOf(game)) {
    EXPECT_THAT(base::ReadFile(file).value(), Not(HasSubstr(game.setup.device_id))) << file;
  }
  std::filesystem::remove_all(game.DataFolder());
  // The device id in the setup stays the same, so the server meets the same guest again. With the
  // folder gone, it is the only source for the two wins.
  game.setup.network = Network::kGuest;
  game.Start();
  game.RunFor(1s);
  EXPECT_EQ(StoredProgress(), "1_0_1");
  EXPECT_EQ(Solved(game), "2");
}

// The server hears of a world that was opened and played offline, and not only of the worlds that
// it already knew, so that a wiped device still has it.
TEST(Connection, AWorldOpenedOfflineReachesTheServer) {
  GameDriver game({.network = Network::kOffline});
  // Opens the way to level 49, the last of the 50 in world 0. Winning it is what opens world 1 for
  // the next line.
  game.UnlockLevels(0, 49);
  Win(game, 0, 49);
  Win(game, 1, 0);
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_0");

  game.setup.network = Network::kGuest;
  game.Restart();
  AwaitLogin(game);
  game.Quit();
  std::filesystem::remove_all(game.DataFolder());
  game.Start();
  game.RunFor(1s);
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_0");
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
}

// A push of progress past the game's levels leaves the header, the map and the stored rows as
// they were, and what is won after it still reaches the server.
TEST(Connection, ProgressPastTheGamesLevelsChangesNothingAndTheNextWinReachesTheServer) {
  GameDriver game;
  Win(game, 0, 0);
  game.Restart();
  game.RunFor(1s);
  // The reference and the lambda built on it belong to the menu that is loaded now. Both are last
  // used before the next Win opens a level.
  const auto& worlds = shell::WorldAnimationPlayerController::OfMenu();
  const auto shown = [&] {
    std::string map;
    for (const auto& world : worlds.AvailableWorlds) {
      // An open world adds its counter and a closed one the word "locked", each followed by a
      // space, which is why the expected text ends in one.
      map += world.UnlockedModel->Active() ? worlds.WorldCounterText.at(world.WorldNumber)->text
                                           : std::string("locked");
      map += ' ';
    }
    return Solved(game) + " stars, " + map;
  };
  const std::string before = shown();
  EXPECT_EQ(before, "1 stars, 1/50 locked locked ");

  // Both entries are out of range: the map has worlds 0 to 2, so there is no world 3, and world 0
  // has 50 levels, far fewer than 9999.
  game.server().PushFromTable(
      "<iq type='result' from='svc.game.example'><query xmlns='tazu:iq:receiveplayerprogress'>"
      "<progress><world>1_3_20</world><world>1_0_9999</world></progress></query></iq>",
      kGuest);
  game.RunFor(1s);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 0);
  // One row, that of world 0: the push has not added a row for world 3.
  EXPECT_EQ(PuzzleState().dataService->GetAllProgress(kGuest).size(), 1);

  Win(game, 0, 1);
  game.Quit();
  std::filesystem::remove_all(game.DataFolder());
  game.Start();
  game.RunFor(1s);
  EXPECT_EQ(StoredProgress(), "1_0_1");
}

TEST(Connection, WithTheServerAwayTheGameOpensOfflineAndFindsItAgain) {
  GameDriver game;
  Win(game, 0, 0);
  game.StopServer();
  // Accepts 8 to 9 seconds, the time the game takes to give up on the server and open offline.
  EXPECT_NEAR(TimeToTheMap(game), 0.5 + 4 * 2, 0.5);
  EXPECT_EQ(Solved(game), "1");

  // Longer than a round of retries, each of which signs the player in offline anew.
  Open(game, 0, 1);
  game.RunFor(10s);
  WinLevel(game);
  // The game is not restarted here; it has to find the server by itself and then send the win made
  // without it.
  game.StartServer();
  AwaitLogin(game);
  EXPECT_EQ(Hub().CurrentUser()->FriendId(), kGuest);
  EXPECT_EQ(StoredProgress(), "1_0_1");
  EXPECT_GT(Hub().CurrentUser()->Money(), 0);

  // A server in maintenance still answers, so the map must come well before the 8 seconds that a
  // missing server costs.
  game.server().SetMaintenance(true);
  EXPECT_LT(TimeToTheMap(game), 3);
  EXPECT_EQ(Solved(game), "2");
  Win(game, 0, 2);
}

TEST(Connection, TheServersLevelsAreFetchedOnceAndPlayedOffline) {
  GameDriver game;
  game.UnlockLevels(1, 50);
  // A file planted among the thumbnails shows whether the game cleared them. The first start with
  // new server data must remove it; the second, with the same data, must leave the replanted one
  // alone.
  const std::string thumbnail = game.DataFolder() + "/LevelImagesF/old.jpg";
  base::ReplaceFile(thumbnail, "picture");
  game.StopServer();
  // One level takes the place of world 0's first, and two more are added to world 1, which then
  // has 50 + 2 = 52.
  game.setup.server_data = fmt::format(R"({{"level_set": [{}], "editors_choice": [{}, {}]}})",
                                       Moved(3, 0, 0), Moved(1, 1, 0), Moved(2, 1, 0));
  game.StartServer();
  for (const bool first_time : {true, false}) {
    game.Restart();
    game.RunFor(1s);
    EXPECT_EQ(base::FileExists(thumbnail), !first_time);
    base::ReplaceFile(thumbnail, "picture");
  }

  // Without a network, the server's levels can only come from what the earlier starts kept on
  // disk.
  game.setup.network = Network::kOffline;
  game.Restart();
  EXPECT_EQ(PuzzleState().p.GetCurrentPuzzle(0, 0), state::kBuiltInLevels[0][3].question);
  EXPECT_EQ(PuzzleState().GetPuzzlesInWorld(1), 52);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  Win(game, 0, 0);
  // Level 50 is the first of the two added ones and no longer the end of the world. Only level 51,
  // the last of the 52, opens world 2, which is then stored with no win as "1_2_-1".
  Win(game, 1, 50);
  EXPECT_EQ(Hub().HighestUnlockedWorld, 1);
  Win(game, 1, 51);
  EXPECT_EQ(StoredProgress(), "1_0_49|1_1_51|1_2_-1");
}

TEST(Connection, NeitherAnswerToMigrateDataCostsProgress) {
  for (const char* answer : {"No", "Yes"}) {
    GameDriver game;
    Win(game, 0, 0);
    game.StopServer();
    game.setup.network = Network::kSocial;
    game.StartServer();
    game.Restart();
    game.RunUntilShown("Migrate data");
    game.Tap(answer);
    game.RunFor(1s);
    EXPECT_TRUE(Hub().IsFacebookLoggedIn());
    // Progress is read under the guest's id even after the social login, and must be there
    // whichever answer was given.
    EXPECT_EQ(StoredProgress(), "1_0_0");

    // The question is put once: a second start must not ask again, whatever the answer was.
    game.Restart();
    game.RunFor(1s);
    EXPECT_FALSE(game.Shows("Migrate data"));
    EXPECT_EQ(Solved(game), "1");
  }
}

TEST(Connection, ADataFolderFullOfGarbageStillLetsThePlayerWin) {
  GameDriver game;
  Win(game, 0, 0);
  for (const Network network : {Network::kGuest, Network::kOffline}) {
    game.Quit();
    // The byte 0xFE never occurs in valid UTF-8, so no file can be read as text. The second round
    // also spoils what the game wrote after the first. The old progress is not expected back, only
    // the same guest and a level that can be won.
    for (const std::string& file : FilesOf(game)) base::ReplaceFile(file, std::string(600, '\xfe'));
    game.setup.network = network;
    game.Start();
    EXPECT_EQ(Hub().CurrentUser()->FriendId(), kGuest);
    Win(game, 0, 0);
  }
}

TEST(Connection, APauseWritesThePreferencesAtOnce) {
  GameDriver game({.network = Network::kOffline});
  base::Use<platform::Preferences>().SetString("GuestName", "Ada");
  // No game time is run between the pause and the read, so the write cannot be left to a later
  // frame.
  game.SetPaused(true);
  EXPECT_THAT(base::ReadFile(game.DataFolder() + "/preferences.txt").value(), HasSubstr("Ada"));
}

TEST(Connection, AFailedWorkerIsAnnouncedAndEndsTheGameEvenBehindADialog) {
  GameDriver game;
  game.RunFor(1s);
  // Back opens a dialog with a "Yes" button, and it is still open when the worker fails.
  game.Back();
  game.PointOf("Yes");
  Hub().HandleExceptionOnThread("a broken worker");
  const auto until_shown =
      game.RunUntil([&] { return game.Shows("We faced a unrecoverable error"); });
  EXPECT_TRUE(game.Shows("Application will now exit"));
  // Both waits are added, so the 5 seconds count from the failure and not from the moment the
  // message appears.
  EXPECT_NEAR((until_shown + game.RunUntil([&] { return game.WantsToQuit(); })).count(), 5, 0.1);
}

TEST(SceneLoading, CoversTheGameThroughAChangeOfSceneUntilItIsHidden) {
  GameDriver game({.network = Network::kOffline});
  game.PointOf("Settings");
  state::Util::ShowSceneLoadingDialog();
  // Shown twice but hidden once below: the calls are not counted, and a single hide must uncover
  // the game.
  state::Util::ShowSceneLoadingDialog();
  engine::Scenes().Load("MenuN");
  game.RunFor(2s);
  EXPECT_FALSE(game.CanTap("Settings"));
  state::Util::HideSceneLoadingDialog();
  EXPECT_TRUE(game.CanTap("Settings"));
}

// The test is the server, and answers nothing that it need not.
class ScriptedServer : public testing::Test {
 protected:
  ScriptedServer() {
    game.instant_network = false;
    // The test and the game share a thread, so the game is stepped while the peer waits for it.
    // Steps of zero seconds let it send and receive without moving its timers.
    peer.while_waiting = [] { engine::Stage::Current().Step(0s); };
    // The address is set while the network is still unreachable, so the first connection already
    // goes to the peer.
    Hub().SetServer("127.0.0.1", peer.port());
    game.network.SetReachable(true);
    peer.LogIn("ann@game.example/Tazu");
    game.RunUntil([] { return Hub().isUserLoggedIn; });
  }

  void Push(std::string_view verb, std::string_view content) {
    peer.Write(
        fmt::format("<iq type='result' from='svc.game.example' id='push'><query "
                    "xmlns='tazu:iq:{}'>{}</query></iq>",
                    verb, content));
    // Waits until the game has answered the push under the same id, so a test never goes on before
    // the push has arrived.
    peer.ReadStanzaWith("id=\"push\"");
    game.RunFor(0.1s);
  }

  // Declared before the game, so it is built first and destroyed last: the game never outlives its
  // server.
  support::XmppPeer peer;
  GameDriver game{{.network = Network::kOffline}};
};

TEST_F(ScriptedServer, GoneInTheMiddleOfAHintItTakesItsSpinnerAlong) {
  Open(game, 0, 0);
  Hub().CurrentUser()->SetHints(std::make_shared<records::HintCounts>());
  (*Hub().CurrentUser()->Hints())[records::HintTypes::ALLSTEPS] = 1;
  game.Tap("Hint");
  game.Tap("Solve");
  // The request is read but left unanswered, which keeps the spinner turning.
  peer.ReadStanzaWith("tazu:iq:usehint");
  const engine::Node& spinner = *shell::LoadingManager::Instance().LoadingImage;
  game.RunFor(1s);
  EXPECT_TRUE(spinner.Active());

  // Listening stops first, otherwise the game could connect again as soon as the connection
  // closes.
  peer.StopListening();
  peer.Close();
  game.RunUntil([&] { return !spinner.Active(); }, 0.1s);
  game.instant_network = true;
  game.RunFor(1s);
  WinLevel(game);
}

TEST_F(ScriptedServer, AChallengeIsAnnouncedOnceAndAResultByName) {
  for (int push = 0; push < 2; ++push) {
    Push("receivechallenge",
         "<puzzle><puzzle_id>42</puzzle_id><fbid>bob</fbid>"
         "<remaining_time>21600000</remaining_time></puzzle>");
  }
  constexpr char kNotice[] = "You have got a new challenge.";
  game.RunUntilShown(kNotice);
  game.RunUntil([&] { return !game.Shows(kNotice); });
  // Time for a second notice to follow, had the repeated push queued one.
  game.RunFor(2s);
  EXPECT_FALSE(game.Shows(kNotice));
  EXPECT_EQ(Hub().ReceivedChallengeList.size(), 1);

  Hub().FriendStore.AddFriend(
      std::make_shared<records::Friend>(records::Gender::Male, "Bartholomew", "bob", ""));
  Push("receivechallengeresult",
       "<puzzle><puzzle_id>7</puzzle_id><fbid>bob</fbid><rtype>WIN</rtype></puzzle>");
  // The result names only the id "bob"; the notice must show the friend's name, cut to nine
  // letters and three dots.
  game.RunUntilShown("You have won a challenge against " + base::Isolated("Bartholom..."));
}

TEST_F(ScriptedServer, ProgressBeyondTheLastWorldAndLevelBreaksNoScreen) {
  // The largest 32-bit number overflows when one is added to it, and a negative level would index
  // before the start of a list. What is stored is not checked, only that levels in both worlds can
  // still be played, before and after a restart.
  Push("receiveplayerprogress",
       "<progress><world>1_0_2147483647</world><world>1_1_-70</world>"
       "<world>1_2147483647_2147483647</world></progress>");
  game.RunFor(2s);
  Win(game, 0, 3);
  game.Restart();
  game.RunFor(2s);
  Win(game, 1, 0);
}

}  // namespace
}  // namespace journeys
