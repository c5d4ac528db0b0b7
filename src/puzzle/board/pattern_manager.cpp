/*
 * Lays out the current level as cubes and a prize, registers the cubes by cell and tells the
 * screen and the powers about the new board. A refresh runs Rebuild at once, while a fresh build
 * runs as a routine that clears, waits, rebuilds, grows the cubes in and rebuilds once more.
 * Powers stay locked until that routine ends.
 */
#include "puzzle/board/pattern_manager.h"

#include "art/board/marks.h"
#include "art/board/view.h"
#include "engine/motion/tween.h"
#include "puzzle/board/cube.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/board/home_object.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/level/question.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {
namespace {

constexpr auto kBuildPause = 0.1s;
constexpr auto kTimePerCube = 0.05s;
constexpr auto kGrowTime = 0.1s;
constexpr float kHomeHeight = 0.5f;

}  // namespace

void PatternManager::DelayedAwake(bool is_refresh) {
  if (!is_refresh) return Restart(building_, GetPatterns());
  // A build under way ends in a Rebuild of its own, so a refresh may be dropped meanwhile.
  if (!IsBuilding()) Rebuild();
}

void PatternManager::DeleteOldPattern() {
  // The list is emptied before the cubes are given back, so a second call finds nothing to return.
  // Handles of cubes that are gone are passed over.
  for (const auto& cube : std::exchange(createdCubes, {})) {
    if (cube) GiveBackCube(*cube);
  }
  if (const auto home = std::exchange(endObject, nullptr)) {
    home->node().SetActive(false);  // Its successor is looked up before the frame ends.
    home->node().Destroy();
  }
  cubes_->ClearAllCubes();
}

void PatternManager::ResizePatternToZero() { ScaleCubesInTurn(0, kTimePerCube); }

void PatternManager::OnCreate() {
  question_ = node().Get<Question>();
  cubes_ = node().Get<CubeInstanceManager>();
  powers_ = node().Get<PowerManager>();
  screen_ = node().Find<ButtonGamePlay>();
}

// GrowIn stops the sound only after its wait, which a board disabled midway may not reach.
void PatternManager::OnDisable() { Sounds().StopMazeFormation(); }

engine::Routine PatternManager::GetPatterns() {
  if (screen_) screen_->SetBoardReady(false);
  powers_->SetPowerNonInteractable();
  co_await engine::Wait(kBuildPause);
  DeleteOldPattern();
  co_await engine::Wait(kBuildPause);
  Rebuild();
  // Without a level there is no prize, so there is nothing to grow and the board is reported as
  // not ready.
  if (endObject) co_await GrowIn();
  if (screen_) screen_->SetBoardReady(question_->HasLevel());
  powers_->SetPowersInteractable();
}

void PatternManager::Rebuild() {
  DeleteOldPattern();
  if (question_->HasLevel()) MakeFromPattern(question_->Current());
  if (screen_) screen_->DelayedAwake();
  powers_->SetNumberOfPowers();
}

void PatternManager::MakeFromPattern(const Level& level) {
  createdCubes = LayOutCubes(level, *patternHolder);
  for (const auto& cube : createdCubes) cubes_->AddCube(*cube);
  art::FrameBoard(node().Get<engine::Camera>(), createdCubes);

  // The lookup needs the cubes registered above and a home cell that is not empty.
  art::HideMark(*cubes_->FindCube(level.home));  // The prize stands in the flat marker's place.
  engine::Node& home = patternHolder->Instantiate(EndTemplate.at(level.world));
  home.SetLocalPosition(PositionOf(level.home) + kHomeHeight * engine::kUp);
  endObject = home.Add<HomeObject>();
  endObject->ShowIdle();
}

engine::Routine PatternManager::GrowIn() {
  const int world = question_->Current().world;
  endObject->node().SetActive(false);
  for (const auto& cube : createdCubes) cube->SetScale(0);
  ScaleCubesInTurn(1, kGrowTime);
  Sounds().PlayMazeFormation(world);
  // Cubes start 0.05 s apart, so 20 of them start between 0 and 0.95 s and the wait lasts 1 s.
  co_await engine::Wait(kTimePerCube * createdCubes.size());

  Sounds().StopMazeFormation();
  Sounds().PlayPointBInit(world);
  Rebuild();
}

void PatternManager::ScaleCubesInTurn(float scale, engine::Seconds time) {
  for (int turn = 0; const auto& cube : createdCubes) {
    motion::ScaleTo(*cube, engine::Vec3(scale), time, {.delay = kTimePerCube * turn++});
  }
}

}  // namespace puzzle
