/*
 * Plays a tutorial in an endless loop: reset the board, let the hand prepare it, press Play, wait
 * for the hero to win, pause and begin again. OnEnable starts the loop, whose routines only name
 * the hand's target and then wait. OnLateUpdate does the moving, each frame sliding the hand
 * towards that target and keeping the board in the middle of the stage. Derived films supply
 * ResetBoard and Prepare, and OnDisable stops the hero and gives the cubes back.
 */
#include "puzzle/screen/film.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/powers/tool_button.h"

namespace puzzle {
namespace {

using engine::Node;
using engine::Vec3;

constexpr auto kAppearTime = 0.35s;
constexpr auto kReachTime = 0.9s;
constexpr auto kPressTime = 0.18s;
constexpr auto kPause = 0.35s;
constexpr auto kFinalPause = 1.2s;
constexpr float kHandRate = 7;
constexpr float kPressedScale = 0.8f;
constexpr float kCameraDistance = 20;
constexpr float kBoardScale = 1.1f;  // Fills the stage.
constexpr float kCubeTop = 0.5f * kBoardScale;

}  // namespace

void Film::AddCube(Node& cube) {
  cubes_.emplace_back(cube);
  node().Get<CubeInstanceManager>().AddCube(cube);
}

void Film::ClearCubes() {
  node().Get<CubeInstanceManager>().ClearAllCubes();
  // The exchange empties cubes_ before the first cube is given back, so the film keeps no handle
  // to a returned cube.
  for (const auto& cube : std::exchange(cubes_, {})) GiveBackCube(*cube);
}

Node& Film::CubeAt(Cell cell) const {
  return *engine::Handle(node().Get<CubeInstanceManager>().FindCube(cell));
}

void Film::Say(std::string caption) { frame.caption->SetText(std::move(caption)); }

engine::Routine Film::Tap(engine::Handle<Node> target, std::string caption) {
  Say(std::move(caption));
  PointAt(*target);
  // PointAt only sets the target; this wait gives OnLateUpdate time to bring the hand there. At a
  // rate of 7, 0.9 s covers all but exp(-6.3), about 0.2%, of the way.
  co_await engine::Wait(kReachTime);
  motion::ScaleTo(*frame.hand, Vec3(kPressedScale), kPressTime);
  co_await engine::Wait(kPressTime);
  // Not waited for, so the hand swells back while the caller already shows the effect of the
  // press.
  motion::ScaleTo(*frame.hand, Vec3(1), kPause);
}

engine::Routine Film::PickTool(int index, std::string caption) {
  co_await Tap(frame.tools.at(index)->node(), std::move(caption));
  ShowInHand(frame.tools.at(index).get());
}

engine::Routine Film::PutOn(Cell cell, Face face, std::string caption) {
  co_await Tap(CubeAt(cell), std::move(caption));
  if (NeedsDirection(face.kind)) {
    chooser_.Open(CubeAt(cell), face.kind);
    co_await engine::Wait(kPause);
    co_await Tap(chooser_.PartFor(face.direction), "Choose a direction");
    chooser_.Close();
  }
  SetFace(CubeAt(cell), face);
  ShakeCube(CubeAt(cell));
  co_await engine::Wait(kPause);
}

void Film::OnEnable() {
  frame.summary->SetText(summary);
  hero->EnableCharacter(level.world);
  Listen(hero->TestRunWon, [this] { won_ = true; });
  // The board grows with the card that it seems to stand on.
  motion::ScaleTo(node().SetScale(0), Vec3(kBoardScale), kAppearTime);
  StartRoutine(Loop());
}

void Film::OnLateUpdate() {
  const engine::Vec2 stage = ui::ScreenArea(*frame.stage).Center();
  const Vec3 seen_there = frame.camera->ScreenToWorld({stage, kCameraDistance});
  Node& camera = frame.camera->node();
  // Moves the camera by the gap between the board's middle and the point now seen at the stage's
  // centre, which brings the one onto the other.
  camera.SetPosition(camera.Position() + BoardMiddle() - seen_there);

  // The exponential makes the speed independent of the frame rate: at 60 frames a second each step
  // covers about 11% of what is left, and two such steps equal one at 30.
  const float part = 1 - std::exp(-kHandRate * engine::Time().delta);
  if (hand_target_) hand_pixel_ = engine::Lerp(hand_pixel_, PixelOf(*hand_target_), part);
  ui::MoveToPixel(*frame.hand, hand_pixel_);
}

void Film::OnDisable() {
  hero->StopGame();
  chooser_.Close();
  ClearCubes();
}

engine::Routine Film::Loop() {
  while (true) {
    ResetBoard();
    ShowInHand(nullptr);
    frame.hand->opacity = 0;
    co_await engine::Wait(kAppearTime);
    hand_pixel_ = ui::ScreenArea(*frame.stage).Center();
    motion::FadeTo(*frame.hand, 1, kPause);
    co_await Prepare();
    ShowInHand(nullptr);
    co_await RunHero();
    co_await engine::Wait(kFinalPause);
    hero->StopGame();
  }
}

engine::Routine Film::RunHero() {
  co_await Tap(frame.play_button->node(), "Press Play");
  motion::FadeTo(*frame.hand, 0, kPause);
  Say(lesson);
  // Cleared before the hero starts, or the last round's win would end this round's wait at once.
  won_ = false;
  hero->DelayedStart(level.start, level.home);
  hero->SetInitDirection(level.start_direction);
  hero->PlayGame();
  while (!won_) co_await engine::NextFrame();
  OnHeroHome();
}

void Film::ShowInHand(const ui::Button* tool) {
  for (const auto& button : frame.tools) ShowPressed(*button, button.get() == tool);
}

engine::Vec2 Film::PixelOf(const Node& target) const {
  // A target outside the film's node is taken as part of the interface and has a screen area; one
  // on the board must go through the film's camera.
  if (!target.IsWithin(node())) return ui::ScreenArea(target).Center();
  // Cubes with a face or placeholder are pointed at 0.55 above their position, other parts at the
  // position itself.
  const float lift = FaceOf(target) || IsPlaceholder(target) ? kCubeTop : 0;
  return frame.camera->WorldToScreen(target.Position() + lift * engine::kUp);
}

Vec3 Film::BoardMiddle() const {
  // Starting from the start cell keeps the box valid even if the grid has no filled cell.
  Vec3 low = PositionOf(level.start);
  Vec3 high = low;
  for (const Cell cell : kAllCells) {
    if (level.grid.At(cell) == Ground::Empty) continue;
    low = glm::min(low, PositionOf(cell));
    high = glm::max(high, PositionOf(cell));
  }
  return node().Position() + node().Scale() * (low + high) / 2.f + kCubeTop / 3 * engine::kUp;
}

}  // namespace puzzle
