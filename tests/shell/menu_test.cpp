/*
 * Walks through the menu's states, into a level and back, and checks which state, panel and time
 * scale each step leaves behind. Steps are taken by taps, by calling the button handlers or by
 * setting states directly, and the current state is then read from the menu. The later tests
 * switch between the menu and the playing scene, where open panels, stopped time and the
 * remembered way back must not carry over wrongly.
 */
#include "hub/main_app.h"
#include "records/challenge_info.h"
#include "shell/canvas/quit_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/puzzle_state.h"
#include "shell/shell_test.h"
#include "support/game/editor.h"

namespace shell {
namespace {

TEST(Menu, LeadsFromThePreviewIntoALevelAndBackOutOfTheGame) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(0, 13);
  Buttons().OpenPuzzleScreen(0);
  Buttons().OnPuzzleButton(12);
  game.RunUntilShown("Level 13");
  EXPECT_EQ(PuzzleState().selectedPuzzle->PuzzleId, "W-0P-12");
  EXPECT_EQ(PuzzleState().selectedPuzzle->Question, PuzzleState().p.GetCurrentPuzzle(0, 12));
  // The default of -1 tells a stored world 0 from a preference that was never written.
  EXPECT_EQ(Preferences().GetInt("W", -1), 0);
  EXPECT_EQ(Preferences().GetInt("P"), 12);
  EXPECT_FALSE(game.CanTap("Share"));

  game.Tap("Play");
  EXPECT_TRUE(IsPlayInFront());
  EXPECT_FALSE(Canvas().FriendsLevelPanel->Active());
  EXPECT_FALSE(Canvas().UserButton->Active());
  // Index 1 is the event's second parameter. Level 12 is the thirteenth on screen, hence the range
  // 11-20.
  EXPECT_EQ(Reported(game, "World Level_Play")[1],
            TextParameters::value_type("Level Number", "11-20"));

  game.RunFor(5s);
  game.Back();
  game.Tap("Yes");
  EXPECT_TRUE(IsMenuInFront());
  EXPECT_EQ(CommonCanvasManager::GetScreenSourceName(), "World 1 Screen");

  game.Back();
  EXPECT_EQ(State(), MenuState::SelectWorld);
  game.Back();
  game.RunUntilShown("Are you sure you want to exit?");
  EXPECT_TRUE(game.Shows("QUIT"));
  // The exit question stops time and covers the menu's buttons. Going back once more declines it,
  // and time has to run again afterwards or the menu would stand still.
  EXPECT_EQ(engine::TimeScale(), 0);
  EXPECT_FALSE(game.CanTap("Settings"));
  game.Back();
  EXPECT_FALSE(game.Shows("QUIT"));
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_FALSE(game.WantsToQuit());

  game.Back();
  game.Tap("Yes");
  EXPECT_TRUE(game.WantsToQuit());
}

TEST(Menu, BackRetracesTheStatesThatAreRemembered) {
  using enum MenuState;
  struct Walk {
    // States entered one after another, and then the state expected after each step back. Entering
    // the same state twice is remembered once, so two visits to MyLevels take a single step to
    // leave.
    std::vector<MenuState> there;
    std::vector<MenuState> back;
  };
  const Walk walks[] = {
      {{SelectPuzzle, MyLevels}, {SelectPuzzle, SelectWorld}},
      {{SelectPuzzle, Achievement, Alert}, {Achievement, SelectPuzzle, SelectWorld}},
      {{MyLevels, MyLevels}, {SelectWorld}},
      {{Setting}, {SelectWorld}},
      // Leaving the level map a second time takes it out of the history.
      {{SelectPuzzle, MyLevels, SelectPuzzle, Inbox}, {MyLevels, SelectWorld}},
  };

  GameDriver game({.network = Network::kSocial});
  // All walks share one driver, so each has to end at SelectWorld with nothing left to retrace;
  // otherwise the next would start with the steps of the one before.
  for (const Walk& walk : walks) {
    for (const MenuState state : walk.there) {
      MenuController::Instance().ChangeMenuState(state);
      game.Frame();
    }
    for (const MenuState state : walk.back) {
      game.Back();
      EXPECT_EQ(base::NameOf(State()), base::NameOf(state));
    }
    EXPECT_TRUE(game.CanTap("Settings"));
  }
}

// The back action retraces the signed-in player's own steps. Whoever signs in next starts afresh,
// wherever the player before had been.
TEST(Menu, BackLeadsNobodyIntoTheStepsOfThePlayerBefore) {
  GameDriver game({.network = Network::kSocial});
  const auto wait_for = [&](MenuState state) {
    game.RunUntil([=] { return State() == state; });
    // The state changes before the new screen has settled, so the next tap waits a little longer.
    game.RunFor(0.6s);
  };
  game.Tap("World 1");
  wait_for(MenuState::SelectPuzzle);
  game.Tap("My Levels");
  wait_for(MenuState::MyLevels);
  // The button on the screen leads straight to the worlds, without the stop at the level map that
  // the back key makes in the walks above.
  game.Tap("Back");
  wait_for(MenuState::SelectWorld);

  game.Tap("Settings");
  game.Tap("Logout");
  game.Tap("Yes");
  game.network.SetReachable(false);  // So the guest who comes next plays on the device alone.
  wait_for(MenuState::SelectWorld);
  game.Tap("My Levels");
  wait_for(MenuState::MyLevels);
  // One step must reach the worlds. Landing on the level map instead would mean that the first
  // player's visit to it was still remembered.
  game.Back();
  EXPECT_EQ(base::NameOf(State()), base::NameOf(MenuState::SelectWorld));
  EXPECT_TRUE(game.CanTap("Settings"));
}

TEST(Menu, BackIsDeadDuringACinematic) {
  GameDriver game({.network = Network::kOffline});
  // Only the flag is set and no cinematic runs. On the world menu the back key would otherwise
  // bring up the exit question, which would then be on the panel stack.
  Canvas().IsCinematicPlaying = true;
  game.Back();
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST(Menu, ASignInElsewhereClosesTheOpenPanels) {
  GameDriver game;
  Buttons().OpenPuzzleScreen(0);
  Buttons().OnPuzzleButton(0);
  hub::Hub().ResetUser();
  // A single frame is enough to take the panel away; the return to the world menu may take longer
  // and is waited for.
  game.Frame();
  EXPECT_FALSE(game.CanTap("Play"));
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
}

TEST(Menu, WorldsAndLevelsFromOutsideStayInRange) {
  GameDriver game({.network = Network::kOffline});
  auto& menu = MenuController::Instance();
  // World numbers are pulled into range, 7 to the last world, 2, and -1 to 0. A level number out
  // of range is not pulled in but ignored, so no preview opens.
  menu.SetWorld(7);
  EXPECT_EQ(menu.worldNum(), 2);
  menu.SetWorld(-1);
  EXPECT_EQ(menu.worldNum(), 0);
  Buttons().OnPuzzleButton(500);
  EXPECT_FALSE(menu.isFriendsPanelActive());
}

TEST(Halves, AForcedSwitchLeavesNoPanelAndNoStoppedTime) {
  GameDriver game({.network = Network::kOffline});
  game.OpenLevel(0, 1);
  // Without a connection this brings up the network message, and the quit question comes on top of
  // it. The forced switch has to clear both away and leave time running.
  game.Tap("Gems");
  Canvas().ConfirmDialog().QuitGame("Really?", nullptr);

  SceneSwitcher::Instance().SwitchToMenuScene(true);
  game.Frame();
  EXPECT_EQ(State(), MenuState::SelectWorld);
  EXPECT_EQ(engine::TimeScale(), 1);
  EXPECT_FALSE(game.Shows("Really?"));
  EXPECT_FALSE(game.Shows("Cannot connect to internet."));
  EXPECT_TRUE(game.CanTap("Settings"));

  // The level map that the level was opened from is no longer on the way back.
  game.Tap("My Levels");
  game.Back();
  EXPECT_EQ(State(), MenuState::SelectWorld);
}

// Carries the real question and solution of level 7, so that the challenge can be played and not
// just listed.
std::shared_ptr<records::ChallengeInfo> MakeChallenge() {
  auto challenge = std::make_shared<records::ChallengeInfo>();
  challenge->Question = PuzzleState().p.GetCurrentPuzzle(0, 7);
  challenge->Solution = PuzzleState().p.GetCurrentPuzzleSolution(0, 7);
  challenge->Challengers.push_back({.FbId = "rival", .TimeRemaining = 60'000});
  return challenge;
}

TEST(Halves, AChallengeStartedDuringALevelIsTheOneThatIsPlayed) {
  GameDriver game({.network = Network::kSocial});
  game.OpenLevel(0, 1);
  Canvas().PlayChallenge(MakeChallenge());
  EXPECT_TRUE(IsPlayInFront());
  EXPECT_TRUE(PuzzleState().isTempPuzzle);
  EXPECT_EQ(CommonCanvasManager::GetLevelType(), "Challenge Level");

  // The level had been opened from the level map, so an unforced switch returns there. The
  // challenge must not linger as the type of the next level.
  SceneSwitcher::Instance().SwitchToMenuScene(false);
  EXPECT_EQ(State(), MenuState::SelectPuzzle);
  EXPECT_EQ(CommonCanvasManager::GetLevelType(), "Default Level");
}

TEST(Halves, AChallengeStartedInTheEditorIsPlayedAndLeadsBackToTheMenu) {
  GameDriver game({.network = Network::kSocial});
  support::OpenEditor(game);
  const auto challenge = MakeChallenge();
  Canvas().PlayChallenge(challenge);
  // Leaving the editor takes about 0.45 s, whereas a challenge begun during a level is in front at
  // once.
  EXPECT_NEAR(game.RunUntil(IsPlayInFront).count(), 0.45, 0.1);
  EXPECT_EQ(CommonCanvasManager::GetLevelType(), "Challenge Level");
  EXPECT_EQ(PuzzleState().tempPuzzle, challenge->Question);

  SceneSwitcher::Instance().SwitchToMenuScene(false);
  // No level map was passed on the way to the editor, so the way back ends at the worlds.
  EXPECT_EQ(State(), MenuState::SelectWorld);
}

}  // namespace
}  // namespace shell
