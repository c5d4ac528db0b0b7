/*
 * Builds the parts of a tutorial film: the card around it, the set it is shot on, and its hero and
 * level. One Film::Frame passes through two of the builders: BuildFilmFrame creates it with the
 * card's widgets, and BuildFilmSet adds the camera and the hand. It is complete only after both.
 * CastFilm works on the film itself and does not touch the frame.
 */
#include "scenes/play/film_set.h"

#include "art/board/view.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/effects/decorations.h"
#include "puzzle/hero/player_controller.h"
#include "scenes/play/play_board.h"

namespace scenes {
namespace {

using engine::Node;

// The films are shot out of the main camera's sight, and drawn over the card by a camera of theirs.
constexpr engine::Vec3 kFilmSet{0, 0, 500};
constexpr float kStageHeight = 330;
constexpr float kUnderHeader = 32;  // The lives stay in front of a tutorial.
constexpr float kToolSize = 68;
constexpr float kHandSize = 84;

// Returns a point of one unit and not the picture. The picture hangs from that point, shifted by
// (-14, 8), so whoever moves the hand can place the node right on the target.
Node& BuildHand(Node& canvas) {
  auto& fingertip = art::Stack(canvas).Named("Hand").Anchor(ui::kCenter).Size(1);
  art::Image(fingertip, art::Picture::kHand, kHandSize).Anchor(ui::kTopLeft).Offset(-14, 8);
  return fingertip;
}

}  // namespace

// Summary, stage and caption are added in the order in which they stand on the card. The frame
// comes back without its camera and hand.
puzzle::Film::Frame BuildFilmFrame(art::DialogCard& card, const std::vector<art::Symbol>& tools) {
  puzzle::Film::Frame frame;
  card.Gap(12).Margin({0, kUnderHeader, 0, 0});
  frame.summary = art::Body(card);
  auto& stage = art::Well(card).Height(kStageHeight);
  stage.style.color = engine::Rgb(0xA9DCFF);  // A patch of sky.
  frame.stage = stage.node();

  // These buttons are only to be looked at.
  auto& tray = art::Column(stage, art::kTightGap);
  tray.Anchor(ui::kBottomLeft).Margin(art::kGap);
  // frame.tools keeps the order of `tools`, so an index means the same in both. An empty list
  // leaves an empty tray.
  for (const art::Symbol& tool : tools) {
    frame.tools.emplace_back(
        art::TileButton(tray, "FilmPower", tool).Size(kToolSize).TakesTouches(false));
  }
  frame.play_button = art::IconButton(stage, "FilmPlay", art::Icon::kPlay, art::Tone::kPrimary)
                          .TakesTouches(false)
                          .Anchor(ui::kBottomRight)
                          .Margin(art::kGap);

  frame.caption =
      art::Heading(card).Named("TutorialCaption").Colored(art::ShadesOf(art::Tone::kBrand).dark);
  return frame;
}

// `main_camera` needs a parent, beside whose other children the set is placed, and a Camera, whose
// order is read here.
Node& BuildFilmSet(Node& main_camera, puzzle::Film::Frame& frame) {
  Node& set = main_camera.Parent()->AddInactiveChild("TutorialSet").SetLocalPosition(kFilmSet);
  auto& camera =
      set.AddChild("FilmCamera").SetRotation(art::BoardViewRotation()).Add<engine::Camera>();
  camera.node().Add<puzzle::CameraScaler>();
  // Clears depth but not colour, and with an order one higher draws after the main camera. The
  // film therefore covers the picture that is already there without wiping it.
  camera.clear = engine::Camera::Clear::kDepthOnly;
  camera.order = main_camera.Get<engine::Camera>().order + 1;
  frame.camera = camera;

  // Drawn by the film's camera, so the hand appears over the film and not behind the card.
  ui::Canvas& above_film = art::Canvas(set, "FilmCanvas");
  above_film.camera = camera;
  frame.hand = BuildHand(above_film);
  return set;
}

// `path` must not be empty, since its ends become the start and the home. The hero starts out
// facing right, so the second cell should lie in that direction. A cell that occurs twice is just
// set twice.
void CastFilm(puzzle::Film& film, int world, const std::vector<puzzle::Cell>& path) {
  film.level = {.world = world,
                .start = path.front(),
                .home = path.back(),
                .start_direction = puzzle::Direction::Right};
  for (const puzzle::Cell cell : path) film.level.grid.Set(cell, puzzle::Ground::Normal);
  // BuildHero takes a count and not an index: world 2 needs 3 models, for worlds 0 to 2, so that
  // the model at index 2 exists.
  film.hero = BuildHero(film.node(), film.node().Add<puzzle::CubeInstanceManager>(), world + 1);
}

}  // namespace scenes
