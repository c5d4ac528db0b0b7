// The hero. From Play on it takes one step after another, and each cube that it steps onto has its
// say, until it reaches home, falls, explodes or is stopped.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "puzzle/board/cube.h"

namespace motion {
class Animator;
}

namespace puzzle {

class ButtonGamePlay;
class CubeInstanceManager;
class GameplayPFXManager;
class HomeObject;
class PlayerPFXManager;
class Question;

enum class PlayerSpeed { SPEED1X, SPEED2X };
enum class RunEnding { kHome, kFall, kExplosion };

// Its node carries a motion::Body and a PlayerPFXManager, and its parent stands on cell (0, 0).
class PlayerController : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> characters;  // The model of each world.
  engine::Handle<engine::Node> ShieldMesh;
  engine::Template cubeDrop;  // What falls when a breakable cube crumbles.
  engine::Handle<CubeInstanceManager> cubeInstanceManager;

  float walkFallFactor = 0.5f;  // How many cells the hero walks on before it drops.
  engine::Seconds turnSpeed = 0.6s;
  engine::Seconds waitBeforePortalIn = 0.5s;
  engine::Seconds waitBeforePortalOut = 0.5s;
  engine::Seconds shrinkTime = 0.3s;
  float portalInAnimationSpeed = 1.5f;
  float portalOutAnimationSpeed = 1.5f;
  int portalInDelay = 0;  // Of the sound, in samples.

  // The play board's. The editor leaves them empty, and tells the hero its way with DelayedStart
  // and SetInitDirection.
  engine::Handle<Question> question;
  engine::Handle<ButtonGamePlay> buttonGamePlay;
  engine::Handle<GameplayPFXManager> gameplayPFXManager;

  // All that the editor's screen hears of a test run: the hero stands on the home cube.
  base::Signal<> TestRunWon;
  base::Signal<Cell> StepBegan;
  // At the step that decides the run, before it has been shown to its end.
  base::Signal<RunEnding> RunDecided;

  void PlayGame();
  // Parks the hero out of sight, and puts back what the run used up.
  void StopGame();

  PlayerSpeed CurrentSpeed() const { return speed_; }
  void ToggleSpeed();
  // Chooses the model, its effects and its sounds.
  void EnableCharacter(int world);

  void DelayedStart(Cell start, Cell home);
  void SetInitDirection(Direction direction) { startDirection = direction; }
  // Forgets what the run used up, without putting it back.
  void ClearDroppedCubes();

  // Each takes the time of one step. The first only glides; the second also starts the run clip.
  void Walk(engine::Vec3 point);
  void SlideOnce(Cell cell);

  bool IsShielded() const;

 private:
  using Cube = engine::Handle<engine::Node>;

  enum class FallType { NormalFall, JumpFall, SlideFall };
  enum class Turn { kAtOnce, kSmoothly };

  // The step that the hero takes next.
  struct Step {
    Cell to;
    FallType fall = FallType::NormalFall;  // Should there be no cube.
    Direction push = Direction::Up;        // Of a slide.

    bool IsWalked() const { return fall == FallType::NormalFall; }
  };

  static constexpr engine::Vec3 playerFarPosition{-100, -100, -100};

  static engine::Vec3 StandingPoint(Cell cell) { return PositionOf(cell) + engine::kUp; }

  void OnCreate() override;

  // player_controller.cpp: stepping and turning.
  void Park();
  void Reset();
  // One step after another, to the end of the run.
  engine::Routine Move();
  void MoveOnce();
  engine::Routine RotateDelayed(Direction direction);
  void RotatePlayer(Direction direction, Turn turn);
  bool CheckIfNextCubeFinal() const { return next_.to == home_; }
  // Has the next step walk on from `cell`.
  void CheckDirection(Cell cell) { next_ = {cell.Toward(currDirection)}; }
  engine::Seconds moveSpeed() const;
  float animationSpeedFactor() const { return speed_ == PlayerSpeed::SPEED2X ? 2 : 1; }

  void EnableRigidBody();
  void DisableRigidBody();
  void PlayClip(const std::string& clip, float speed);
  void PlayRunAnimation();
  void StopWalkSound();
  void TurnAnimation();

  // player_controller_cubes.cpp: what the cubes do.
  engine::Routine CheckPowerChange(Cube cube, Face face);
  engine::Routine StopWalkPfx();
  engine::Routine BreakCube(Cube cube);
  engine::Routine MoveByPortal(Cube exit);
  engine::Routine Slide(Cell from, Direction push);
  engine::Routine Jump(Cell from, Face jumper);
  engine::Routine Fly(engine::Vec3 target);
  engine::Routine Shield(Cube cube) { return UseUp(cube, UsedShields, /*shielded=*/true); }
  engine::Routine Nullify(Cube mine) { return UseUp(mine, UsedMines, /*shielded=*/false); }
  engine::Routine UseUp(Cube cube, std::vector<Cube>& used, bool shielded);
  void SetShielded(bool shielded);

  void PlayPortalInAnimation();
  void PlayPortalOutAnimation();
  void SlideAnimation(Direction push);
  void JumpAnimation();

  // These three put back what the run used up.
  void ApplyDroppedCubes();
  void ApplyMines();
  void ApplyShields();

  // player_controller_endings.cpp: the ways a run ends.
  engine::Routine Fall();
  engine::Wait LeaveTheEdge();
  void PlayCharacterFallSound() const;
  engine::Routine Explode(Cube mine);
  engine::Routine ResetAfterFall();
  engine::Routine Win();
  engine::Routine WinTestRun();

  Cell start_;
  Cell home_;
  Direction startDirection = Direction::Up;
  Direction currDirection = Direction::Up;
  Step next_;
  PlayerSpeed speed_ = PlayerSpeed::SPEED1X;
  bool allowRunPFX = true;

  std::vector<Cube> DroppedCubes;
  std::vector<Cube> UsedMines;
  std::vector<Cube> UsedShields;
  engine::Handle<HomeObject> prize_;  // Once the hero has begun to take it.

  int currentworldIndex = 0;
  engine::Handle<engine::Node> Character;
  engine::Handle<motion::Animator> characterAnimation;
  engine::Handle<PlayerPFXManager> playerPfxManager;
};

}  // namespace puzzle
