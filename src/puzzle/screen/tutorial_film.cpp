#include "puzzle/screen/tutorial_film.h"

#include <cmath>

#include "art/board/marks.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/powers/tool_button.h"

namespace puzzle {
namespace {

using engine::Vec3;

constexpr auto kAppearTime = 0.35s;
constexpr auto kReachTime = 0.9s;
constexpr auto kPressTime = 0.18s;
constexpr auto kPause = 0.35s;
constexpr auto kFinalPause = 1.2s;
constexpr float kHandRate = 7;
constexpr float kPressedScale = 0.8f;
constexpr float kCameraDistance = 20;
constexpr float kCubeTop = 0.5f;

}  // namespace

void TutorialFilm::OnEnable() {
  frame.power_button->SetSprite(art::IconOf(MarkOf(KindOf(solution.power)).value()));
  frame.summary->SetText(summary);
  hero->EnableCharacter(level.world);
  Listen(hero->TestRunWon, [this] { won_ = true; });
  cubes_ = LayOutCubes(level, node());
  for (const auto& cube : cubes_) node().Get<CubeInstanceManager>().AddCube(*cube);
  art::HideMark(*node().Get<CubeInstanceManager>().FindCube(level.home));
  // The board grows with the card that it seems to stand on.
  motion::ScaleTo(node().SetScale(0), Vec3(1), kAppearTime);
  StartRoutine(Loop());
}

void TutorialFilm::OnLateUpdate() {
  const engine::Vec2 stage = ui::ScreenArea(*frame.stage).Center();
  const Vec3 seen_there = camera->ScreenToWorld({stage, kCameraDistance});
  camera->node().SetPosition(camera->node().Position() + BoardMiddle() - seen_there);

  const float part = 1 - std::exp(-kHandRate * engine::Time().delta);
  hand_pixel_ =
      hand_target_ ? engine::Lerp(hand_pixel_, PixelOf(*hand_target_), part) : hand_pixel_;
  ui::MoveToPixel(*frame.hand, hand_pixel_);
}

void TutorialFilm::OnDisable() {
  hero->StopGame();
  chooser_.Close();
  node().Get<CubeInstanceManager>().ClearAllCubes();
  for (const auto& cube : std::exchange(cubes_, {})) GiveBackCube(*cube);
}

engine::Routine TutorialFilm::Loop() {
  while (true) {
    ResetBoard();
    co_await engine::Wait(kAppearTime);
    co_await PlacePower();
    co_await RunHero();
    co_await engine::Wait(kFinalPause);
    hero->StopGame();
  }
}

void TutorialFilm::ResetBoard() {
  for (const auto& cube : cubes_) {
    if (PowerOf(FaceOf(*cube).value().kind)) SetFace(*cube, Face());
  }
  ShowPressed(*frame.power_button, false);
  frame.caption->SetText("Help Pimo get home");
  frame.hand->opacity = 0;
}

engine::Routine TutorialFilm::PlacePower() {
  hand_pixel_ = ui::ScreenArea(*frame.stage).Center();
  motion::FadeTo(*frame.hand, 1, kPause);
  co_await Tap(frame.power_button->node(), "Pick the " + power_name);
  ShowPressed(*frame.power_button, true);
  co_await PlaceOn(solution.cell);
  if (solution.power == Powers::Portal) co_await PlaceOn(solution.partner);
  ShowPressed(*frame.power_button, false);
}

engine::Routine TutorialFilm::PlaceOn(Cell cell) {
  const engine::Handle<engine::Node> cube = node().Get<CubeInstanceManager>().FindCube(cell);
  const Face face{KindOf(solution.power), solution.direction};
  const char* caption = cell == solution.cell ? "Tap a cube" : "Tap another cube for the way out";
  co_await Tap(cube, caption);
  if (IsDirected(solution.power)) {
    chooser_.Open(*cube, face.kind);
    co_await engine::Wait(kPause);
    co_await Tap(chooser_.PartFor(face.direction), "Choose a direction");
    chooser_.Close();
  }
  SetFace(*cube, face);
  ShakeCube(*cube);
  co_await engine::Wait(kPause);
}

engine::Routine TutorialFilm::RunHero() {
  co_await Tap(frame.play_button->node(), "Press Play");
  motion::FadeTo(*frame.hand, 0, kPause);
  frame.caption->SetText(lesson);
  won_ = false;
  hero->DelayedStart(level.start, level.home);
  hero->SetInitDirection(level.start_direction);
  hero->PlayGame();
  while (!won_) co_await engine::NextFrame();
  motion::PunchScale(*home, Vec3(0.3f), kFinalPause);
}

engine::Routine TutorialFilm::Tap(engine::Handle<engine::Node> target, std::string caption) {
  frame.caption->SetText(std::move(caption));
  hand_target_ = target;
  co_await engine::Wait(kReachTime);
  motion::ScaleTo(*frame.hand, Vec3(kPressedScale), kPressTime);
  co_await engine::Wait(kPressTime);
  motion::ScaleTo(*frame.hand, Vec3(1), kPause);
}

engine::Vec2 TutorialFilm::PixelOf(const engine::Node& target) const {
  if (!target.IsWithin(node())) return ui::ScreenArea(target).Center();
  const float lift = FaceOf(target) ? kCubeTop : 0;
  return camera->WorldToScreen(target.Position() + lift * engine::kUp);
}

Vec3 TutorialFilm::BoardMiddle() const {
  Vec3 low = cubes_.front()->Position();
  Vec3 high = low;
  for (const auto& cube : cubes_) {
    low = glm::min(low, cube->Position());
    high = glm::max(high, cube->Position());
  }
  return (low + high) / 2.f + kCubeTop * engine::kUp;
}

}  // namespace puzzle
