#include "art/board/home.h"
#include "art/board/marks.h"
#include "art/board/view.h"
#include "art/ui/widgets.h"
#include "engine/motion/animator.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/screen/game_play_animation_manager.h"
#include "puzzle/screen/tutorial_film.h"
#include "scenes/play/panels.h"
#include "scenes/play/play_board.h"

namespace scenes::play {
namespace {

using engine::Node;
using puzzle::Cell;
using puzzle::Direction;
using puzzle::GamePlayAnimationManager;
using puzzle::Powers;
using puzzle::TutorialFilm;

// The films are shot out of the play camera's sight, and drawn over the card by a camera of theirs.
constexpr engine::Vec3 kFilmSet{0, 0, 500};
constexpr float kFilmHalfHeight = 4.5f;
constexpr float kCardWidth = 860;
constexpr float kStageHeight = 310;
constexpr float kHandSize = 84;

struct Script {
  const char* name;
  int world;
  std::vector<Cell> cubes;  // From the start, facing right, to the home.
  puzzle::Placement solution;
  const char* power_name;
  const char* summary;
  const char* lesson;
};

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

puzzle::Level LevelOf(const Script& script) {
  puzzle::Level level{.world = script.world,
                      .start = script.cubes.front(),
                      .home = script.cubes.back(),
                      .start_direction = Direction::Right};
  for (const Cell cell : script.cubes) level.grid.Set(cell, puzzle::Ground::Normal);
  return level;
}

// Only to be looked at.
ui::Button& AsProp(ui::Button& button, ui::Vec2 corner) {
  return button.TakesTouches(false).Anchor(corner).Margin(art::kGap);
}

Node& BuildHand(Node& canvas) {
  auto& fingertip = art::Stack(canvas).Named("Hand").Anchor(ui::kCenter).Size(1);
  art::Image(fingertip, art::Picture::kHand, kHandSize).Anchor(ui::kTopLeft).Offset(-14, 8);
  return fingertip;
}

TutorialFilm::Frame BuildFrame(Node& panel, GamePlayAnimationManager& tutorials) {
  TutorialFilm::Frame frame;
  auto& card = art::Dialog(panel, "", kCardWidth).Gap(12);
  tutorials.TitleText = card.title->Named("TutorialTitle");
  frame.summary = art::Body(card);

  auto& stage = art::Well(card).Height(kStageHeight);
  frame.stage = stage.node();
  frame.power_button = AsProp(
      art::TileButton(stage, "FilmPower", ui::Sprite(art::IconOf(art::Mark::kArrow))).Size(84),
      ui::kBottomLeft);
  frame.play_button = AsProp(
      art::IconButton(stage, "FilmPlay", art::Icon::kPlay, art::Tone::kPrimary), ui::kBottomRight);

  frame.caption = art::Heading(card).Named("TutorialCaption").Colored(art::palette::kViolet);
  art::PrimaryButton(art::Row(card), "Got it!")
      .OnClick(tutorials, &GamePlayAnimationManager::DisableAnimationPanel);
  return frame;
}

TutorialFilm& BuildFilm(Node& set, const Script& script) {
  Node& node = set.AddInactiveChild(script.name);
  auto& cubes = node.Add<puzzle::CubeInstanceManager>();
  auto& film = node.Add<TutorialFilm>();
  film.level = LevelOf(script);
  film.solution = script.solution;
  film.power_name = script.power_name;
  film.summary = script.summary;
  film.lesson = script.lesson;
  film.hero = BuildHero(node, cubes, script.world + 1);

  film.home = node.Instantiate(art::HomeTemplate(script.world));
  film.home->tag.clear();  // It is only a prop.
  film.home->SetScale(0.75f).SetLocalPosition(PositionOf(film.level.home) + 0.5f * engine::kUp);
  film.home->Get<motion::Animator>().default_clip = "Idle";
  return film;
}

}  // namespace

void BuildTutorials(Node& canvas, Node& play_camera) {
  auto& tutorials = play_camera.Add<GamePlayAnimationManager>();
  tutorials.TintPanel = art::Layer(canvas, "TutorialPanel").Hidden().node();
  TutorialFilm::Frame frame = BuildFrame(*tutorials.TintPanel, tutorials);

  Node& set = play_camera.Parent()->AddInactiveChild("TutorialSet").SetLocalPosition(kFilmSet);
  tutorials.PlaceholderObject = set;
  auto& camera =
      set.AddChild("FilmCamera").SetRotation(art::BoardViewRotation()).Add<engine::Camera>();
  camera.orthographic = true;
  camera.half_height = kFilmHalfHeight;
  camera.clear = engine::Camera::Clear::kDepthOnly;
  camera.order = play_camera.Get<engine::Camera>().order + 1;
  ui::Canvas& above_film = art::Canvas(set, "FilmCanvas");
  above_film.camera = camera;
  frame.hand = BuildHand(above_film);

  for (const Script& script : Scripts()) {
    TutorialFilm& film = BuildFilm(set, script);
    film.camera = camera;
    film.frame = frame;
    tutorials.AnimationObjects.emplace_back(film.node());
  }
}

}  // namespace scenes::play
