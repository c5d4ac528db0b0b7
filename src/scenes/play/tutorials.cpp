/*
 * Builds the tutorial card of the play screen and a set of short films, one for each entry of a
 * table. BuildTutorials makes the card and its frame, then the set around that frame, and then has
 * BuildFilm add each film to the set as an inactive child. GamePlayAnimationManager receives the
 * card's panel, its title, the set and the list of films.
 */
#include "art/board/home.h"
#include "art/board/marks.h"
#include "art/ui/widgets.h"
#include "engine/motion/animator.h"
#include "puzzle/screen/game_play_animation_manager.h"
#include "puzzle/screen/tutorial_film.h"
#include "scenes/play/film_set.h"
#include "scenes/play/panels.h"

namespace scenes::play {
namespace {

using engine::Node;
using puzzle::Cell;
using puzzle::Direction;
using puzzle::GamePlayAnimationManager;
using puzzle::Powers;
using puzzle::TutorialFilm;

// The data of one film: the route Pimo takes, the placement that makes the route work, and the
// texts shown with it. The cells named in the placement must be among the cubes.
struct Script {
  const char* name;
  int world;
  std::vector<Cell> cubes;  // From the start, facing right, to the home.
  puzzle::Placement solution;
  const char* power_name;
  const char* summary;
  const char* lesson;
};

// Facing right means that the second coordinate falls, and Up means that the first one rises. In
// the arrow film Pimo walks from {0, 3} to {0, 0}, where the arrow turns him to {1, 0} and {2, 0}.
// The slider at {0, 2} moves him to {1, 2}, but he goes on to {1, 1}, still facing right. The
// jumper takes him from {0, 4} to {0, 2}; there is no cube at {0, 3}.
std::vector<Script> Scripts() {
  return {
      {"ArrowAnimation",
       0,
       {{0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}},
       {Powers::Arrow, {0, 0}, Direction::Up},
       "arrow",
       "Pimo only walks straight ahead. An arrow makes Pimo turn.",
       "Pimo turns where the arrow points"},
      {"TeleportAnimation",
       0,
       {{0, 6}, {0, 5}, {0, 4}, {1, 2}, {1, 1}, {1, 0}},
       {.power = Powers::Portal, .cell = {0, 4}, .partner = {1, 2}},
       "teleporter",
       "Teleporters come in pairs: in at one, out at the other.",
       "Pimo comes out and walks on the same way"},
      {"SlidingAnimation",
       0,
       {{0, 4}, {0, 3}, {0, 2}, {1, 2}, {1, 1}, {1, 0}},
       {Powers::Slider, {0, 2}, Direction::Up},
       "slider",
       "A slider pushes Pimo one cube over, without turning.",
       "Pimo slides across and walks on the same way"},
      {"JumperAnimation",
       1,
       {{0, 6}, {0, 5}, {0, 4}, {0, 2}, {0, 1}, {0, 0}},
       {Powers::Jumper, {0, 4}},
       "jumper",
       "A jumper throws Pimo over one cube, or over a gap.",
       "Pimo lands two cubes ahead"},
  };
}

TutorialFilm& BuildFilm(Node& set, const Script& script) {
  Node& node = set.AddInactiveChild(script.name);
  auto& film = node.Add<TutorialFilm>();
  // This has to come before the home is placed, since the home's position is read from film.level
  // and nothing else here fills that.
  CastFilm(film, script.world, script.cubes);
  film.solution = script.solution;
  film.power_name = script.power_name;
  film.summary = script.summary;
  film.lesson = script.lesson;

  film.home = node.Instantiate(art::HomeTemplate(script.world));
  // Without its tag, a search by tag does not take this copy for the home on the real board.
  film.home->tag.clear();  // It is only a prop.
  film.home->SetScale(0.75f).SetLocalPosition(PositionOf(film.level.home) + 0.5f * engine::kUp);
  film.home->Get<motion::Animator>().default_clip = "Idle";
  return film;
}

}  // namespace

void BuildTutorials(Node& canvas, Node& play_camera) {
  auto& tutorials = play_camera.Add<GamePlayAnimationManager>();
  tutorials.TintPanel = art::Layer(canvas, "TutorialPanel").Hidden().node();
  auto& card = art::Dialog(*tutorials.TintPanel, "", kFilmCardWidth);
  tutorials.TitleText = card.title->Named("TutorialTitle");
  auto frame = BuildFilmFrame(card, {ui::Sprite(art::IconOf(art::Mark::kArrow))});
  art::PrimaryButton(art::Row(card), "Got it!")
      .OnClick(tutorials, &GamePlayAnimationManager::DisableAnimationPanel);

  // The set is built from the frame, so the card has to exist first.
  Node& set = BuildFilmSet(play_camera, frame);
  tutorials.PlaceholderObject = set;
  for (const Script& script : Scripts()) {
    TutorialFilm& film = BuildFilm(set, script);
    film.frame = frame;
    // The films are listed in the order of Scripts(): arrow, teleporter, slider, jumper.
    // Reordering that table changes the index of each film here.
    tutorials.AnimationObjects.emplace_back(film.node());
  }
}

}  // namespace scenes::play
