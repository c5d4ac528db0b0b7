#include "base/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "puzzle/board/home_object.h"
#include "puzzle/effects/gameplay_pfx_manager.h"
#include "puzzle/effects/player_pfx_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/hero/progress_record.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"

namespace puzzle {
namespace {

using shell::PuzzleState;
using WinState = ButtonGamePlay::WinState;

constexpr auto kTimeToLieFallen = 2s;
constexpr auto kFuse = 0.1s;
constexpr int kWeakestBlast = 50;
constexpr int kStrongestBlast = 250;

// The win, from the step onto the home cube to the overlay.
constexpr auto kReachTime = 0.5s;
constexpr auto kGrabTime = 0.05s;
constexpr auto kCheerTime = 0.85s;
constexpr auto kVanishTime = 0.15s;
constexpr auto kTestRunExitTime = 0.5s;

engine::Vec3 RandomBlast() {
  const auto part = [] { return base::RandomInt(kWeakestBlast, kStrongestBlast); };
  return {part(), part(), part()};
}

// Gives the player what the win has earned, and opens the overlay.
void SettleWin(ButtonGamePlay& screen) {
  if (state::AppData::RetutnLife) PuzzleState().ReturnLife();
  if (PuzzleState().isTempPuzzle) return screen.EnableWinPanel(WinState::TempPuzzle);

  const int world = Question::currentWorld;
  const int level = Question::currentLevel;
  PuzzleState().SaveProgress(world, level, 0, 0);
  const bool last_of_world = level + 1 == PuzzleState().GetPuzzlesInWorld(world);
  // The overlay comes first: it tells what is new by the progress as it stood before this win.
  screen.EnableWinPanel(last_of_world ? WinState::NextWorld : WinState::NextPuzzle);
  SavePlayCount(world, level);
}

}  // namespace

engine::Routine PlayerController::Fall() {
  RunDecided.Raise(RunEnding::kFall);
  co_await LeaveTheEdge();
  StopWalkSound();
  PlayCharacterFallSound();
  characterAnimation->Stop();
  playerPfxManager->StopAllPFX(currentworldIndex);
  EnableRigidBody();
  co_await ResetAfterFall();
}

engine::Wait PlayerController::LeaveTheEdge() {
  switch (next_.fall) {
    case FallType::JumpFall:
      return engine::NextFrame();
    case FallType::NormalFall:
      PlayRunAnimation();
      Walk(node().LocalPosition() + walkFallFactor * AxisOf(currDirection));
      break;
    case FallType::SlideFall:
      motion::MoveLocalTo(node(), node().LocalPosition() + AxisOf(next_.push), moveSpeed(),
                          {.ease = motion::Ease::kOutExpo});
      break;
  }
  return engine::Wait(moveSpeed());
}

void PlayerController::PlayCharacterFallSound() const {
  Sounds().PlayCharacterFall(0, currentworldIndex);
}

engine::Routine PlayerController::Explode(Cube mine) {
  RunDecided.Raise(RunEnding::kExplosion);
  co_await engine::Wait(moveSpeed() + kFuse);
  if (gameplayPFXManager) gameplayPFXManager->PlayBombPFX(currentworldIndex, *mine);
  StopWalkSound();
  Sounds().PlayExplosion();
  EnableRigidBody();
  auto& body = node().Get<motion::Body>();
  body.AddImpulse(RandomBlast());
  body.AddTorqueImpulse(RandomBlast());
  co_await ResetAfterFall();
}

// In a test run the hero stays down until it is stopped.
engine::Routine PlayerController::ResetAfterFall() {
  if (!buttonGamePlay) co_return;
  buttonGamePlay->OnFall();
  co_await engine::Wait(kTimeToLieFallen);
  buttonGamePlay->CheckForLife();
  buttonGamePlay->StopRun();
}

engine::Routine PlayerController::Win() {
  RunDecided.Raise(RunEnding::kHome);
  if (!buttonGamePlay) co_return co_await WinTestRun();

  // The cheer leaves the disk time to take the progress and the life given back, which the win
  // then only puts in place.
  if (!PuzzleState().isTempPuzzle) {
    PuzzleState().PrepareProgress(Question::currentWorld, Question::currentLevel, 0, 0);
  }
  if (state::AppData::RetutnLife) PuzzleState().PrepareReturnLife();
  prize_ = HomeObject::OnBoard();
  prize_->ShowGrabPFX();
  co_await engine::Wait(kReachTime);
  Sounds().PlayPointBGrab(currentworldIndex);
  StopWalkSound();
  characterAnimation->Stop();
  RotatePlayer(Direction::Down, Turn::kSmoothly);  // Towards the player.
  co_await engine::Wait(kGrabTime);
  prize_->HideGrabPFX();
  co_await engine::Wait(kCheerTime);
  prize_->ShrinkAway();
  co_await engine::Wait(kVanishTime);
  SettleWin(*buttonGamePlay);
}

engine::Routine PlayerController::WinTestRun() {
  co_await engine::Wait(moveSpeed());
  StopWalkSound();
  characterAnimation->Stop();
  motion::ScaleTo(node(), engine::Vec3(0), kTestRunExitTime);
  TestRunWon.Raise();
}

}  // namespace puzzle
