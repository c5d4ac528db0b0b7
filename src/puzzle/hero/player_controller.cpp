/*
 * Runs the hero's walk as a routine: each round of Move takes the step held in `next_`, looks up
 * the cube there, and either ends the run or hands the cube to CheckPowerChange. PlayGame resets
 * the hero before it starts the routine, and StopGame ends the routine before it puts things back.
 * Two nodes move separately: the component's own node travels, while the model in `Character`
 * turns.
 */
#include "puzzle/hero/player_controller.h"

#include "base/numbers.h"
#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/board/home_object.h"
#include "puzzle/effects/player_pfx_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/level/question.h"

namespace puzzle {
namespace {

constexpr engine::Seconds kStepTime = 0.5s;
// The turn clip begins this long before the hero arrives on the arrow.
constexpr engine::Seconds kTurnLead = 0.1s;
constexpr float kTurnClipSpeed = 1.5f;

engine::Quat Facing(Direction direction) { return engine::LookRotation(AxisOf(direction)); }

}  // namespace

void PlayerController::PlayGame() {
  Reset();
  StartRoutine(Move());
}

void PlayerController::StopGame() {
  // Comes first, so that the routine can't take another step while the run is being undone.
  StopAllRoutines();
  characterAnimation->Stop();
  StopWalkSound();
  playerPfxManager->StopAllPFX(currentworldIndex);
  ApplyDroppedCubes();
  ApplyMines();
  ApplyShields();
  // The handle is emptied as it is read, so stopping twice idles the prize only once.
  if (const auto prize = std::exchange(prize_, nullptr)) prize->ShowIdle();
  Park();
}

void PlayerController::ToggleSpeed() {
  speed_ = speed_ == PlayerSpeed::SPEED1X ? PlayerSpeed::SPEED2X : PlayerSpeed::SPEED1X;
  // The run clip changes pace at once; step times follow when moveSpeed is next read.
  characterAnimation->SetSpeed("run", animationSpeedFactor());
}

void PlayerController::EnableCharacter(int world) {
  currentworldIndex = world;
  // A world without a model borrows the first one, but `currentworldIndex` keeps the world asked
  // for, so sounds and effects still go by that.
  Character = characters.at(base::HasIndex(characters, world) ? world : 0);
  for (const auto& model : characters) model->SetActive(model == Character);
  characterAnimation = Character->Get<motion::Animator>();
  playerPfxManager->EnableCurrentPFX(world, *Character);
}

void PlayerController::DelayedStart(Cell start, Cell home) {
  start_ = start;
  home_ = home;
}

void PlayerController::OnCreate() {
  playerPfxManager = node().Get<PlayerPFXManager>();
  ListenForLife(cubeInstanceManager->Cleared, &PlayerController::ClearDroppedCubes);
  EnableCharacter(0);
  Park();
}

void PlayerController::Park() {
  motion::StopTweens(node());
  DisableRigidBody();
  node().SetLocalPosition(playerFarPosition);
}

void PlayerController::Reset() {
  // Without a question, the start, home and direction that were set beforehand stand.
  if (question) {
    DelayedStart(question->Current().start, question->Current().home);
    SetInitDirection(question->GetCurrentStartDirection());
  }
  currDirection = startDirection;
  allowRunPFX = true;
  // Reads `currDirection`, so that must be set by now. The first step leads to the cell after the
  // start, and Move doesn't look at the start cube itself.
  CheckDirection(start_);
  SetShielded(false);
  // Ends leftover tweens and physics before the hero is placed; the next line replaces the far
  // position. After that line, it would move the hero away again.
  Park();
  node().SetLocalPosition(StandingPoint(start_)).SetLocalRotation(engine::kNoRotation).SetScale(1);
}

engine::Routine PlayerController::Move() {
  while (true) {
    StepBegan.Raise(next_.to);
    RotatePlayer(currDirection, Turn::kAtOnce);
    const Cube cube = cubeInstanceManager->FindCube(next_.to);
    if (!cube) co_return co_await Fall();

    const Face face = FaceOf(*cube).value();
    allowRunPFX = face.kind != CubeKind::NormalDry;
    // Only starts the movement. The loop has no wait of its own, so the time of the step has to
    // pass in the branches below.
    MoveOnce();
    // Tested before the mine, and by cell alone, so reaching home wins whatever kind of cube is
    // there.
    if (CheckIfNextCubeFinal()) co_return co_await Win();
    if (face.kind == CubeKind::Mine && !IsShielded()) co_return co_await Explode(cube);
    co_await CheckPowerChange(cube, face);
  }
}

void PlayerController::MoveOnce() {
  // A slide or a landing keeps its own pose.
  next_.IsWalked() ? SlideOnce(next_.to) : Walk(StandingPoint(next_.to));
}

void PlayerController::Walk(engine::Vec3 point) { motion::MoveLocalTo(node(), point, moveSpeed()); }

void PlayerController::SlideOnce(Cell cell) {
  PlayRunAnimation();
  Walk(StandingPoint(cell));
}

engine::Routine PlayerController::RotateDelayed(Direction direction) {
  co_await engine::NextFrame();
  // The new direction is stored at once, and the turn is skipped if it equals the old one. At
  // normal speed a turn waits 0.4 s, starts the clip, waits 0.1 s and then rotates; at double
  // speed the first wait is 0.15 s.
  if (std::exchange(currDirection, direction) != direction) {
    co_await engine::Wait(moveSpeed() - kTurnLead);
    TurnAnimation();
    co_await engine::Wait(kTurnLead);
    RotatePlayer(direction, Turn::kSmoothly);
  }
  co_await engine::Wait(moveSpeed());
}

void PlayerController::RotatePlayer(Direction direction, Turn turn) {
  // Stops the model's turn but not the walk, which runs on the other node. By default a smooth
  // turn takes 0.6 s, longer than the 0.5 s that RotateDelayed waits after it, so the next step
  // may cut it short and snap to the direction.
  motion::StopTweens(*Character);
  if (turn == Turn::kAtOnce) {
    Character->SetLocalRotation(Facing(direction));
  } else {
    motion::RotateLocalTo(*Character, Facing(direction), turnSpeed);
  }
}

// A duration, not a rate: 0.5 s for a step at SPEED1X and 0.25 s at SPEED2X.
engine::Seconds PlayerController::moveSpeed() const { return kStepTime / animationSpeedFactor(); }

void PlayerController::EnableRigidBody() { node().Get<motion::Body>().SetKinematic(false); }

void PlayerController::DisableRigidBody() { node().Get<motion::Body>().SetKinematic(true); }

void PlayerController::PlayClip(const std::string& clip, float speed) {
  characterAnimation->SetSpeed(clip, speed);
  characterAnimation->CrossFade(clip);
}

void PlayerController::PlayRunAnimation() {
  PlayClip("run", animationSpeedFactor());
  Sounds().PlayCharacterWalk(currentworldIndex);
  // Move sets the flag from the cube being stepped onto, before the step starts, so a dry cube
  // raises no run effect.
  if (allowRunPFX) playerPfxManager->PlayPlayerRunPFX(currentworldIndex);
}

void PlayerController::StopWalkSound() {
  Sounds().StopCharacterWalk(currentworldIndex);
  playerPfxManager->DisablePlayerPFX(currentworldIndex, PlayerPFXType::RUN);
}

void PlayerController::TurnAnimation() {
  StopWalkSound();
  PlayClip("turn_Right+Left", kTurnClipSpeed);
  Sounds().PlayTurn(currentworldIndex);
}

}  // namespace puzzle
