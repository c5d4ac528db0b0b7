/*
 * Fills in the film's steps from one solution: lay out the level, pick the tool, place it, and
 * make the home bounce when the hero arrives.
 */
#include "puzzle/screen/tutorial_film.h"

#include "art/board/marks.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace puzzle {
namespace {

constexpr engine::Vec3 kCheer{0.3f};
constexpr auto kCheerTime = 1.2s;

}  // namespace

void TutorialFilm::ResetBoard() {
  // The last round's cubes, with the faces put on them, must go before the level is laid out
  // afresh.
  ClearCubes();
  for (const auto& cube : LayOutCubes(level, node())) AddCube(*cube);
  art::HideMark(CubeAt(level.home));
  // The solution's power must have a mark, as value() needs one.
  frame.tools.front()->SetSprite(art::IconOf(MarkOf(KindOf(solution.power)).value()));
  Say("Help Pimo get home");
}

engine::Routine TutorialFilm::Prepare() {
  const Face face{KindOf(solution.power), solution.direction};
  co_await PickTool(0, "Pick the " + power_name);
  co_await PutOn(solution.cell, face, "Tap a cube");
  if (solution.power == Powers::Portal) {
    co_await PutOn(solution.partner, face, "Tap another cube for the way out");
  }
}

void TutorialFilm::OnHeroHome() { motion::PunchScale(*home, kCheer, kCheerTime); }

}  // namespace puzzle
