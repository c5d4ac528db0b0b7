// The world map: a row of floating islands, moved by an invisible strip of buttons over them.
#include <cmath>

#include "art/effects/effects.h"
#include "art/maps/islands.h"
#include "art/maps/signs.h"
#include "art/ui/layout.h"
#include "art/worlds/sky.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/screen/button_game_play.h"
#include "scenes/maps/maps.h"
#include "scenes/shell/title_art.h"
#include "shell/maps/snap_world_position.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/maps/world_rotator.h"
#include "shell/maps/world_view_controller.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec3;
using shell::MenuButtonController;

// World units from the camera to the plane on which Arrange sets the stands. The conversion from
// canvas units to world units holds at this depth.
constexpr float kDistance = 24;
// In canvas units.
constexpr float kSlotWidth = 440;
constexpr float kSlotHeight = 520;
// Of the island in the middle, and of those beside it.
constexpr float kNearScale = 1.12f;
constexpr float kFarScale = 0.74f;
// In the stand's space. The effects and the teaser's notice use the same place, so they stay
// centred on the island.
constexpr Vec3 kIslandPlace{0, 0.9f, 0};
// In the island's space, below it and, with negative z, on the side that faces the camera.
constexpr Vec3 kPlatePlace{0, -2.75f, -4.6f};

// Keeps each island under its button, and the one in the middle the largest.
class Carousel : public engine::Component {
 public:
  // The two halves of one place in the row: the 3D stand, and the rect in the strip that takes the
  // touches. Despite its name, `button` holds the rect around the ui::Button, so an offset on it
  // moves the ui::Button too.
  struct Slot {
    engine::Handle<Node> stand;
    engine::Handle<ui::Rect> button;
  };

  // Arrange uses these handles with no null check, so BuildWorldMap must have set them before the
  // panel is first enabled.
  engine::Handle<ui::ScrollView> strip;
  engine::Handle<art::Sky> sky;
  engine::Handle<Node> teaser, last_cloud;
  std::vector<Slot> slots;

 private:
  // Arranges at once, so that the row is in place before the first late update.
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

  // Derives the whole picture from the strip's scroll position and keeps no state of its own
  // between frames. A changed screen size therefore needs no special handling.
  void Arrange() {
    // An island lingers in the middle while the strip passes it.
    constexpr float kLinger = 0.11f;
    constexpr auto kSkyFade = 0.5s;
    const engine::Vec2 canvas = engine::ScreenSize() / ui::Canvas::Scale();
    // World units for one canvas unit at kDistance. The view there is 2 * 24 * tan(15°) = 12.86
    // units high, so on a canvas 1000 units high the factor is 0.0129 and neighbouring stands are
    // about 5.66 apart.
    const float unit = 2 * kDistance * std::tan(engine::Radians(kMenuFieldOfView) / 2) / canvas.y;
    // Lets the first and the last slot reach the middle. On a canvas 1920 wide the padding is
    // (1920 - 440) / 2 = 740 at either end.
    strip->Content().Padding({(canvas.x - kSlotWidth) / 2, 0});

    // Counted in slots: a scroll of 660 gives 660 / 440 = 1.5, halfway between the second slot and
    // the third.
    const float scrolled = strip->Scrolled() / kSlotWidth;
    const float middle = scrolled - kLinger * motion::Wave(scrolled);
    for (int i = 0; i < std::ssize(slots); ++i) {
      // Signed distance from the middle in slots: 0 is the middle, and negative values lie to the
      // left. The scale below uses its absolute value, and smoothstep stops at 1. An island half a
      // slot away gets 0.93, and from one slot on it stays at 0.74.
      const float away = i - middle;
      const float scale =
          std::lerp(kNearScale, kFarScale, glm::smoothstep(0.f, 1.f, std::abs(away)));
      const Vec3 place(away * kSlotWidth * unit, 0, kDistance);
      // Each faces the camera, so that its name stays under it.
      slots[i]
          .stand->SetLocalPosition(place)
          .SetLocalRotation(engine::LookRotation(place))
          .SetScale(scale * ui::kDesignSize.y / canvas.y);
      // The strip has put this rect at i - scrolled, but its island stands at i - middle, so the
      // rect is shifted by the difference. With scrolled 1.2 and middle 1.15, slot 2 lies at 352
      // in the strip; 22 more makes 374, which is 0.85 slots, as for the island.
      slots[i].button->Offset((scrolled - middle) * kSlotWidth, 0);
    }
    sky->SetParallax(middle * 0.25f);
    // The sky changes halfway between two islands: 1.4 still shows sky 1, and 1.5 shows sky 2.
    sky->Show(std::lround(middle), kSkyFade);
    // The cloud holds the last place for as long as the teaser is off. The check runs in every
    // late update, so the teaser can be switched without telling the carousel.
    last_cloud->SetActive(!teaser->ActiveSelf());
  }
};

// What AddSlot hands back for the rest of the building. Carousel::Slot is a separate type, which
// keeps handles for the frames that follow.
struct Slot {
  Node& stand;
  ui::Button& button;
};

// Adds the strip's rect and the stand together, because Arrange matches them by index. The order
// of the calls is the order of the row from left to right, and carousel.strip must already be set.
Slot AddSlot(Carousel& carousel, std::string name) {
  auto& place = ui::Add(carousel.strip->Content(), "Slot").Size(kSlotWidth, kSlotHeight);
  Node& stand = carousel.node().AddChild("Stand");
  carousel.slots.push_back({stand, place});
  return {stand, ui::Add<ui::Button>(place, std::move(name)).Fill()};
}

void AddPlate(Node& parent, std::string name, art::Tone tone) {
  art::AddNamePlate(parent, std::move(name), tone).SetLocalPosition(kPlatePlace).SetScale(0.8f);
}

// Call this for worlds 0, 1, 2 in that order: the lists on the controller get one entry per call,
// so an index in them is the world's number. `world` also indexes kTones and must stay below 3.
void AddWorld(const MenuHalf& half, Carousel& carousel, int world) {
  constexpr std::array kTones{art::Tone::kPink, art::Tone::kBrand, art::Tone::kSecondary};
  const auto [stand, button] = AddSlot(carousel, "World " + std::to_string(world + 1));
  button.OnClick(half.buttons, &MenuButtonController::OnWorldButton, world);

  const std::string name(puzzle::ButtonGamePlay::levelNameString[world]);
  // Both states of the island are built in the same place, with the same name. The locked one
  // differs in its muted plate and has no rotator on its satellites.
  Node& open = art::AddOpenIsland(stand, world);
  Node& locked = art::AddLockedIsland(stand, world);
  for (Node* island : {&open, &locked}) island->SetLocalPosition(kIslandPlace);
  open.Child(art::kSatellitesName).Add<shell::WorldRotator>();
  AddPlate(open, name, kTones[world]);
  AddPlate(locked, name, art::Tone::kMuted);

  // Effects hang from the stand and not from either island, so hiding one of the islands does not
  // hide them.
  const auto effect = [&stand = stand](const engine::Template& source, float scale) -> Node& {
    return art::AddEffect(stand, source).SetLocalPosition(kIslandPlace).SetScale(scale);
  };
  auto& map = carousel.node().Get<shell::WorldAnimationPlayerController>();
  map.AvailableWorlds.push_back({.LockedModel = locked,
                                 .UnlockedModel = open,
                                 .WorldNumber = world,
                                 .IdlePFX = effect(art::HomeIdleEffect(world), 2.4f),
                                 .EntryPFX = effect(art::HomeGrabEffect(world), 2),
                                 .TapPFX = effect(art::HomeGrabEffect(world), 2)});

  render::Text3D& count = art::AddStarCounter(stand, "0/50");
  // The text's parent is taken as the counter, so that the move and the scale apply to more than
  // the digits.
  Node& counter = *count.node().Parent();
  // The plate is a child of the island, but the counter is a child of the stand, so kIslandPlace
  // has to be added here. The sum is (0, -2.57, -4.8), just under the plate.
  counter.SetLocalPosition(kIslandPlace + kPlatePlace + Vec3(0, -0.72f, -0.2f)).SetScale(0.8f);
  map.WorldCounterText.emplace_back(count);
  map.WorldCounterObjects.emplace_back(counter);
}

// Must come after the worlds, since the teaser takes the last slot. The notice starts inactive and
// ShownAlong ties the button to it, so the slot cannot be tapped until the notice is shown.
void AddTeaser(const MenuHalf& half, Carousel& carousel) {
  const auto [stand, button] = AddSlot(carousel, "New World");
  button.OnClick(half.buttons, &MenuButtonController::OnNewWorld);
  Node& notice = stand.AddInactiveChild("NewWorld").SetLocalPosition(kIslandPlace);
  notice.Add<ShownAlong>(button);
  carousel.last_cloud = art::AddLastCloud(stand).SetLocalPosition(kIslandPlace);
  AddPlate(notice, "New World!", art::Tone::kGold);

  auto& map = carousel.node().Get<shell::WorldAnimationPlayerController>();
  map.NewWorld = carousel.teaser = notice;
  map.NewWorldModel = art::AddTeaserIsland(notice);
  // Active itself but under an inactive notice, so the model appears as soon as the notice is
  // switched on.
  map.NewWorldModel->SetActive(true);
}

}  // namespace

// The order matters: AddWorld and AddTeaser look up the controller on the panel and add their
// slots to the strip, so both must exist first.
void BuildWorldMap(const MenuHalf& half) {
  Node& eye = half.camera.node().SetLayer(kMenuLayer);
  // From here on the menu's camera draws nothing outside kMenuLayer.
  half.camera.layers = engine::LayerMask(kMenuLayer);
  half.camera.field_of_view = kMenuFieldOfView;
  half.camera.near_plane = 2;
  eye.Add<shell::WorldViewController>();

  Node& panel = half.menu.WorldsPanel->SetLayer(kMenuLayer);
  panel.Add<shell::WorldAnimationPlayerController>();
  auto& carousel = panel.Add<Carousel>();
  // The sky is a child of the camera and not of the panel, so the ShownAlong below has to switch
  // it on and off with the panel.
  carousel.sky = art::Sky::AddTo(eye);
  panel.Add<ShownAlong>(carousel.sky->node());

  // One below the menu's own canvas, so the menu's controls stay in front of the strip.
  auto& canvas = art::Canvas(panel, "WorldCanvas", half.canvas.sort_order - 1);
  canvas.camera = half.camera;
  carousel.strip = ui::ScrollView::Create(canvas, "WorldStrip", ui::Axis::kHorizontal).Fill();
  carousel.strip->node().Add<shell::SnapWorldPosition>();
  for (int world = 0; world < art::kWorldCount; ++world) AddWorld(half, carousel, world);
  AddTeaser(half, carousel);

  // In the empty sky before the first world.
  BuildWordmark(*carousel.slots.front().button)
      .Anchor(ui::kCenter)
      .Offset(-kSlotWidth, 50)
      .node()
      .SetScale(0.4f);
}

}  // namespace scenes
