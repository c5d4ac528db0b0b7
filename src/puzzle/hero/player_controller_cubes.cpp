// What each kind of cube does with the hero, who is already on the way onto it. Every routine here
// ends when the next step is due, having said where that step goes.
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/effects/player_pfx_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"

namespace puzzle {
namespace {

constexpr std::string_view kShieldedTag = "PlayerShielded";
constexpr std::string_view kUnshieldedTag = "PlayerNormal";

constexpr auto kDropLifetime = 2s;

// Beyond `shrinkTime`, how long the hero whirls before it shrinks.
constexpr engine::Seconds kPortalWindUp = 0.05s;

// Counted from the jumper itself, so a hero who leaves row 2 upwards lands on row 4, or on row 5
// from a Jump2.
constexpr int kJumpCells = 2;
constexpr int kLongJumpCells = 3;
constexpr float kTakeOffSpeed = 10;
// The flight aims below the standing point, and the landing step makes up the rest.
constexpr float kFlightEndHeight = 0.61f;

// Null while the pair is unfinished.
engine::Node* OtherEnd(const engine::Node& entry, int pair) {
  const auto ends = PortalsOf(pair);
  if (ends.size() != 2) return nullptr;
  return ends[0] == &entry ? ends[1] : ends[0];
}

// Named for the way the hero is pushed, as the hero sees it.
const char* SlideClip(Direction facing, Direction push) {
  // The dot product is zero when the push goes across the hero's line of sight; the sign of the
  // cross product's y then tells the side. With rows along +x and columns along +z, facing Up and
  // pushed Right gives +y, so slide_right.
  const float ahead = glm::dot(AxisOf(facing), AxisOf(push));
  if (ahead != 0) return ahead > 0 ? "slide_front" : "slide_back";
  return glm::cross(AxisOf(facing), AxisOf(push)).y > 0 ? "slide_right" : "slide_left";
}

}  // namespace

// Picks the routine for the cube at `next_.to` and hands it to the caller. A case that breaks ends
// as plain ground does, with CheckDirection and a turn to `currDirection`. A portal without an
// exit ends there too, and so does a shield met while shielded, which is therefore not used up.
engine::Routine PlayerController::CheckPowerChange(Cube cube, Face face) {
  const Cell cell = next_.to;
  switch (face.kind) {
    case CubeKind::Portal:
      if (const Cube exit = OtherEnd(*cube, face.pair)) return MoveByPortal(exit);
      break;
    case CubeKind::Slider:
      return Slide(cell, face.direction);
    case CubeKind::Jump:
    case CubeKind::Jump2:
    case CubeKind::JumpD:
      return Jump(cell, face);
    case CubeKind::Mine:
      return Nullify(cube);
    case CubeKind::Shield:
      if (!IsShielded()) return Shield(cube);
      break;
    case CubeKind::Arrow:
      // Written whole, so the fall type and push of the step before go back to their defaults.
      next_ = {cell.Toward(face.direction)};
      return RotateDelayed(face.direction);
    case CubeKind::NormalDry:
      StartRoutine(StopWalkPfx());
      break;
    case CubeKind::NormalBreak:
      StartRoutine(BreakCube(cube));
      break;
    case CubeKind::Normal:
    case CubeKind::Start:
    case CubeKind::Home:
      break;
  }
  CheckDirection(cell);
  return RotateDelayed(currDirection);
}

engine::Routine PlayerController::StopWalkPfx() {
  co_await engine::Wait(moveSpeed());
  playerPfxManager->DisablePlayerPFX(currentworldIndex, PlayerPFXType::RUN);
}

engine::Routine PlayerController::BreakCube(Cube cube) {
  // The cube gives way after the time of the step onto it. It is switched off and not destroyed,
  // because ApplyDroppedCubes brings the same cube back; what falls is a separate `cubeDrop`.
  co_await engine::Wait(moveSpeed());
  DroppedCubes.push_back(cube);
  cube->SetActive(false);
  cubeInstanceManager->RemoveCube(*cube);

  engine::Node& drop = node().Parent()->Instantiate(cubeDrop);
  drop.SetPosition(cube->Position()).SetRotation(cube->Rotation()).Destroy(kDropLifetime);
  Sounds().PlayBreakableFall();
}

engine::Routine PlayerController::MoveByPortal(Cube exit) {
  const Cell exit_cell = CellOf(*exit);
  co_await engine::Wait(waitBeforePortalIn / animationSpeedFactor());
  PlayPortalInAnimation();
  co_await engine::Wait(shrinkTime + kPortalWindUp);
  motion::ScaleTo(node(), engine::Vec3(0), shrinkTime);
  // The shrinking runs during this wait, so `waitBeforePortalOut` has to cover `shrinkTime`, or
  // the hero would move while still in sight and the growing would start on top of the shrinking.
  co_await engine::Wait(waitBeforePortalOut);

  node().SetLocalPosition(StandingPoint(exit_cell));
  PlayPortalOutAnimation();
  motion::ScaleTo(node(), engine::Vec3(1), shrinkTime);
  co_await engine::Wait(waitBeforePortalOut);
  CheckDirection(exit_cell);
}

engine::Routine PlayerController::Slide(Cell from, Direction push) {
  co_await engine::Wait(moveSpeed());
  SlideAnimation(push);
  // The push is kept apart from `currDirection`, which a slide leaves alone; LeaveTheEdge needs it
  // if the hero slides off.
  next_ = {from.Toward(push), FallType::SlideFall, push};
}

engine::Routine PlayerController::Jump(Cell from, Face jumper) {
  co_await engine::Wait(moveSpeed());
  const Direction direction = jumper.kind == CubeKind::JumpD ? jumper.direction : currDirection;
  const int cells = jumper.kind == CubeKind::Jump2 ? kLongJumpCells : kJumpCells;
  // Set before the flight, which takes its target from it. JumpFall spares the hero the walk off
  // the edge in LeaveTheEdge, which then waits a single frame.
  next_ = {from.Toward(direction, cells), FallType::JumpFall};

  JumpAnimation();
  RotatePlayer(direction, Turn::kSmoothly);
  co_await Fly(PositionOf(next_.to) + kFlightEndHeight * engine::kUp);
  playerPfxManager->PlayPlayerJumpPFX(currentworldIndex);
}

// Adds an arc to a straight line. The climbing speed runs evenly from 10 to -10, so the second
// half loses the height that the first gained: a flight of 0.4 s peaks about 1 unit up. `part` is
// taken before the frame's time is added, so it stays below 1 and the last position falls short of
// the target.
engine::Routine PlayerController::Fly(engine::Vec3 target) {
  const engine::Vec3 start = node().LocalPosition();
  float height = 0;
  float rising = kTakeOffSpeed;
  for (float time = 0; time < moveSpeed().count();) {
    const float delta = engine::Time().smooth_delta;
    const float part = time / moveSpeed().count();
    height += rising * delta;
    rising = engine::Lerp(kTakeOffSpeed, -kTakeOffSpeed, part);
    node().SetLocalPosition(engine::Lerp(start, target, part) + height * engine::kUp);
    time += delta;
    co_await engine::NextFrame();
  }
}

// A shield is taken, or it is spent on a mine. Either cube is plain for the rest of the run.
engine::Routine PlayerController::UseUp(Cube cube, std::vector<Cube>& used, bool shielded) {
  // `used` is a reference held across this wait, so it has to outlive the routine, as a member
  // list does. ApplyMines and ApplyShields later give the cubes in it their faces back.
  co_await engine::Wait(moveSpeed());
  used.push_back(cube);
  SetFace(*cube, Face());
  SetShielded(shielded);
  CheckDirection(next_.to);
}

bool PlayerController::IsShielded() const { return node().tag == kShieldedTag; }

void PlayerController::SetShielded(bool shielded) {
  node().tag = shielded ? kShieldedTag : kUnshieldedTag;
  ShieldMesh->SetActive(shielded);
}

void PlayerController::PlayPortalInAnimation() {
  characterAnimation->Stop();
  PlayClip("teleport_in", portalInAnimationSpeed);
  StopWalkSound();
  Sounds().PlayCharacterTeleportIn(portalInDelay, currentworldIndex);
}

void PlayerController::PlayPortalOutAnimation() {
  PlayClip("teliport_out", portalOutAnimationSpeed);
  Sounds().PlayCharacterTeleportOut(0, currentworldIndex);
}

void PlayerController::SlideAnimation(Direction push) {
  StopWalkSound();
  Sounds().PlayCharacterSlide(0, currentworldIndex);
  playerPfxManager->PlayPlayerPFX(currentworldIndex, PlayerPFXType::SLIDE);
  characterAnimation->CrossFade(SlideClip(currDirection, push));
}

void PlayerController::JumpAnimation() {
  StopWalkSound();
  Sounds().PlayJump(currentworldIndex);
  characterAnimation->Stop();
}

void PlayerController::ApplyDroppedCubes() {
  // The exchange empties the list before the loop, so a second call has nothing to restore.
  // AddCube undoes BreakCube's RemoveCube.
  for (const Cube& cube : std::exchange(DroppedCubes, {})) {
    cube->SetActive(true);
    cubeInstanceManager->AddCube(*cube);
  }
}

void PlayerController::ApplyMines() {
  for (const Cube& cube : std::exchange(UsedMines, {})) SetFace(*cube, {CubeKind::Mine});
}

void PlayerController::ApplyShields() {
  for (const Cube& cube : std::exchange(UsedShields, {})) SetFace(*cube, {CubeKind::Shield});
}

// Forgets the cubes without restoring them, so the Apply routines have to come first if the same
// board is to be whole again.
void PlayerController::ClearDroppedCubes() {
  DroppedCubes.clear();
  UsedMines.clear();
  UsedShields.clear();
}

}  // namespace puzzle
