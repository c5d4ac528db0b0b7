// The level map: its camera, the pieces that it builds its paths from, and the world's name.
#include <cmath>

#include "art/effects/effects.h"
#include "art/maps/level_path.h"
#include "art/maps/path_land.h"
#include "art/maps/signs.h"
#include "art/ui/widgets.h"
#include "art/worlds/sky.h"
#include "challenges/received/challenge_indicator.h"
#include "puzzle/screen/button_game_play.h"
#include "scenes/maps/maps.h"
#include "shell/maps/level_input_controller.h"
#include "shell/maps/level_pfx_manager.h"
#include "social/map/friends_progress_view_controller.h"

namespace scenes {
namespace {

using art::LevelLook;
using engine::Node;
using engine::Vec3;
using shell::LevelInputController;

// From far away and through a long lens, so that nothing leans at the sides.
constexpr float kDistance = 40;
// In degrees. At a distance of 40 the picture is 2 * 40 * tan(10), about 14.1 units high.
constexpr float kFieldOfView = 20;
constexpr float kHorizon = 0.1f;  // The land fills the picture at least this far over its middle.
// The point in the middle of the picture when the map opens.
constexpr Vec3 kLookAt{-5, -0.75f, 0};

// The map's controller lays out the pieces by its own numbers, and the art is made to its own. If
// the widths differed, the land would show gaps or overlaps; if the counts differed, a path would
// have levels without a place, or places without a level.
static_assert(art::kPieceWidth == LevelInputController::neighbourDistance &&
              art::kButtonPlaces.size() == LevelInputController::puzzlesInOnePath);

// Keeps the sky, the hero and the title those of the world shown, and the land under the finger.
class WorldDressing : public engine::Component {
 public:
  // These three are set after the component has been added, and OnEnable uses them all. The map
  // must not be enabled before BuildLevelMap has filled them.
  engine::Handle<art::Sky> sky;
  engine::Handle<Node> marker;
  engine::Handle<ui::Label> title;

 private:
  // Updates at once, so that the first frame already has the right sky and drag speed.
  void OnEnable() override {
    Dress();
    OnLateUpdate();
  }

  void OnLateUpdate() override {
    constexpr float kParallax = 0.03f;
    // The world is compared on each frame, but the dressing is changed just when another one comes
    // into view.
    if (sky->World() != ShownWorld()) Dress();
    // The sky moves by 3 percent of the camera's way: 100 units along the map shift it by 3.
    sky->SetParallax(node().Position().x * kParallax);
    // The drag speed is the width of the view, so the land keeps up with the finger. At 16:9 that
    // is 14.1 * 1.78, about 25 units for a drag across the screen. Working it out on each frame
    // keeps it right when the window changes shape.
    const float view_height = 2 * kDistance * std::tan(engine::Radians(kFieldOfView) / 2);
    node().Get<LevelInputController>().dragSpeed =
        view_height * node().Get<engine::Camera>().Aspect();
  }

  int ShownWorld() const { return node().Get<LevelInputController>().ShownWorld(); }

  void Dress() {
    const int world = ShownWorld();
    sky->Show(world);
    // The marker must have one child for each world, in the order of the worlds, since the child's
    // index is compared with the world's number.
    for (int i = 0; i < marker->ChildCount(); ++i) marker->Child(i).SetActive(i == world);
    title->SetText(std::string(puzzle::ButtonGamePlay::levelNameString[world]));
  }
};

Node& AddCamera(Node& panel) {
  const engine::Quat rotation = engine::Euler(art::kMapPitch, 0, 0);
  Node& eye = panel.AddChild(std::string(LevelInputController::kNodeName));
  // Steps back from kLookAt along the direction of view, so that point stays in the middle
  // whatever the pitch or the distance.
  eye.SetLocalRotation(rotation).SetLocalPosition(kLookAt -
                                                  rotation * engine::kForward * kDistance);
  auto& camera = eye.Add<engine::Camera>();
  camera.field_of_view = kFieldOfView;
  camera.near_plane = 2;
  camera.order = kLevelMapOrder;
  camera.layers = engine::LayerMask(kLevelMapLayer);
  return eye;
}

// Each list gets one entry per call and is read by the world's number, so this must run once for
// each world, from 0 upwards.
void AddWorld(LevelInputController& map, shell::LevelPFXManager& effects, int world) {
  map.paths.push_back(art::PathPieceTemplates(world));
  map.endPath.push_back(art::PathEndTemplate(world));
  map.challengeBlocks.push_back(art::ChallengeBlockTemplate(world));
  map.DoneMesh.push_back(art::LevelBodyMesh(LevelLook::kNext, world));
  map.DoneShadowMesh.push_back(art::LevelShadowMesh(LevelLook::kNext));
  map.CurrentMesh.push_back(art::LevelBodyMesh(LevelLook::kSolved, world));
  map.CurrentShadowMesh.push_back(art::LevelShadowMesh(LevelLook::kSolved));
  map.LockedMesh.push_back(art::LevelBodyMesh(LevelLook::kLocked, world));
  map.LockedShadowMesh.push_back(art::LevelShadowMesh(LevelLook::kLocked));

  // A child of the camera, so the weather travels with the view. It stands at 30 of the 40 units
  // between the eye and the land.
  Node& weather = art::AddEffect(map.node(), art::AmbientEffect(world));
  effects.WorldLevelsPFX.emplace_back(weather.SetLocalPosition({0, 0, kDistance * 0.75f}));
  effects.WorldLockedTapPFX.push_back(art::LevelTapEffect(world, true));
  effects.WorldUnLockedTapPFX.push_back(art::LevelTapEffect(world, false));
}

void AddFriendMarkers(Node& eye) {
  auto& friends = eye.Add<social::FriendsProgressViewController>();
  // The templates are numbered from 1 and the array from 0, so markerTemplates[0] gets number 1.
  for (int i = 0; i < std::ssize(friends.markerTemplates); ++i) {
    friends.markerTemplates[i] = art::FriendMarkerTemplate(i + 1);
  }
  friends.defaultPicture = art::Symbol(art::Picture::kAvatar).texture;
  // Turned by the camera's pitch, so that down means down in the picture and not in the world. The
  // camera must have its rotation by now.
  friends.BlockPosition = eye.LocalRotation() * Vec3(0, -2.1f, -0.6f);  // Below it on the screen.
}

void AddChallengeArrows(Node& eye) {
  // The sign is the side: -1 for the left arrow and 1 for the right.
  Node& left = art::AddChallengeArrow(eye, -1);
  Node& right = art::AddChallengeArrow(eye, 1);
  for (Node* arrow : {&left, &right}) arrow->SetScale(0.6f).tag = shell::kChallengeIndicatorTag;
  auto& indicator = eye.Add<challenges::ChallengeIndicator>();
  indicator.lCam = eye.Get<engine::Camera>();
  indicator.IndicatorLeft = left;
  indicator.IndicatorRight = right;
}

}  // namespace

// The camera comes first, because the friends, the effects, the map and the arrows all sit on its
// node or hang from it. The layer is set on the panel before anything is added, and the camera
// draws that layer alone.
void BuildLevelMap(const MenuHalf& half) {
  Node& panel = half.menu.CurrentMapPanel->SetLayer(kLevelMapLayer);
  Node& eye = AddCamera(panel);
  AddFriendMarkers(eye);
  auto& effects = eye.Add<shell::LevelPFXManager>();
  auto& map = eye.Add<LevelInputController>();
  map.menuCamera = half.camera;
  map.pathHolder = panel.AddChild("Paths");
  map.SmoothTime = 0.8f;
  map.inertiaMultiplier = 10;
  // Appends to both the map's and the effects' lists, so both components must be there already.
  for (int world = 0; world < art::kWorldCount; ++world) AddWorld(map, effects, world);
  effects.CurrentLevelPFX = art::AddNextLevelMarker(panel);
  AddChallengeArrows(eye);

  auto& dressing = eye.Add<WorldDressing>();
  dressing.sky = art::Sky::AddTo(eye);
  dressing.sky->SetHorizon(kHorizon);
  // The same node as the effects' marker for the current level. The effects hold it as one object,
  // while the dressing picks which of its children is shown.
  dressing.marker = effects.CurrentLevelPFX;
  auto& heading = art::Corner(*half.menu.CinematicButtonPanel, ui::kTop);
  heading.node().SetScale(0.8f);  // Clear of the longest name in the header.
  // Starts empty, and Dress writes the world's name into it.
  dressing.title = art::Ribbon(heading, {});
}

}  // namespace scenes
