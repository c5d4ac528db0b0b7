/*
 * Builds the editor's tutorial: a dialog on the canvas, with a window in which a small film shows
 * a level being made. The film itself is staged under the camera and tied to the window by the
 * frame, so the frame has to be built first. LevelMakingTutorialManager keeps both halves, the
 * dialog's layer and the film's set.
 */
#include "art/board/marks.h"
#include "puzzle/editor/editor_film.h"
#include "puzzle/editor/level_making_manager.h"
#include "puzzle/editor/level_making_tutorial_manager.h"
#include "scenes/editor/panels.h"
#include "scenes/play/film_set.h"

namespace scenes::editor {
namespace {

using art::IconOf;
using art::Mark;
using engine::Node;
using puzzle::LevelMakingManager;
using puzzle::LevelMakingTutorialManager;

void BuildFilm(Node& set, const puzzle::Film::Frame& frame) {
  auto& film = set.AddChild("EditorAnimation").Add<puzzle::EditorFilm>();
  film.frame = frame;
  // Five cells in walking order. The bend below must be one of them: here it is the third, where
  // the path leaves its first straight line.
  film.path = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}};
  film.bend = {0, 0};
  film.turn = puzzle::Direction::Up;
  film.summary = "Build a level and solve it. Tap anything to take it away again.";
  film.lesson = "Once Pimo gets home, you can save your level";
  // Reads the path, so it comes after the path is set.
  CastFilm(film, LevelMakingManager::kLook, film.path);

  film.placeholders = film.node().AddChild("Placeholders");
  for (const puzzle::Cell cell : puzzle::kAllCells) {
    // Keeps the part of the board that the film uses. With home in row 2 and the start in column
    // 2, rows 0 to 2 and columns 0 to 2 remain, which is nine cells.
    if (cell.row <= film.level.home.row && cell.column <= film.level.start.column) {
      puzzle::AddPlaceholder(cell, *film.placeholders);
    }
  }
}

}  // namespace

void BuildTutorial(Node& canvas, Node& camera) {
  auto& tutorial = camera.Get<LevelMakingTutorialManager>();
  // The board must have been built by now, as its holder is copied from the manager here.
  tutorial.CubeHolder = camera.Get<LevelMakingManager>().CubeHolder;
  tutorial.TutorialBackPanel = art::Layer(canvas, "TutorialPanel").Hidden().node();

  auto& card = art::Dialog(*tutorial.TutorialBackPanel, "Make a Level", kFilmCardWidth);
  auto frame = BuildFilmFrame(
      card, {ui::Sprite(IconOf(art::CubeStyle::kNormal)), ui::Sprite(IconOf(Mark::kStart)),
             ui::Sprite(IconOf(Mark::kHome)), ui::Sprite(IconOf(Mark::kArrow))});
  art::PrimaryButton(art::Row(card), "Got it!")
      .OnClick(tutorial, &LevelMakingTutorialManager::OnSkipTutorial);

  // Kept apart from the dialog's layer because it hangs from the camera, so hiding that layer does
  // not hide the film.
  tutorial.TutorialPanel = BuildFilmSet(camera, frame);
  BuildFilm(*tutorial.TutorialPanel, frame);
}

}  // namespace scenes::editor
