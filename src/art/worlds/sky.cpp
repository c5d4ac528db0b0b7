/*
 * Hangs a world's backdrop and its sunlight below a camera's node. AddTo makes the node and its
 * sun, Show swaps the scenery, with a fade if asked, and Arrange fits the picture to the camera's
 * view and places what drifts. Show ends with Arrange, so that new scenery is fitted at once.
 */
#include "art/worlds/sky.h"

#include <cmath>

#include "art/worlds/backdrops.h"
#include "engine/motion/tween.h"
#include "engine/scene/camera.h"

namespace art {
namespace {

constexpr float kDistance = 0.9f;  // As a part of the camera's far distance.
// From over the camera's left shoulder.
constexpr engine::Vec3 kSunAngles{36, 42, 0};
// What drifts alone starts again this far outside the picture.
constexpr float kOffstage = 0.4f;

// The upper edge in the picture's units, to compare with horizon_. It holds for cut-outs that are
// moved and scaled but not turned.
float TopOf(const engine::Node& cutout) {
  const render::Mesh& mesh = *cutout.Get<render::MeshRenderer>().mesh;
  return cutout.LocalPosition().y + (mesh.Center() + mesh.HalfSize()).y * cutout.Scale().y;
}

}  // namespace

Sky& Sky::AddTo(engine::Node& camera, int world) {
  engine::Node& node = camera.AddChild("Sky");
  node.AddChild("Sun").SetLocalRotation(engine::Euler(kSunAngles)).Add<render::Light>();
  Sky& sky = node.Add<Sky>();
  // Show looks up the child "Sun", which must exist by now.
  sky.Show(world);
  return sky;
}

void Sky::Show(int world, engine::Seconds fade) {
  world = NearestWorld(world);
  // The number is brought into range first, so 2 followed by 7 does not rebuild the same sky.
  if (std::exchange(world_, world) == world) return;
  node().Child("Sun").Get<render::Light>().colors = PaletteOf(world).daylight;

  const engine::Handle<engine::Node> old = std::exchange(scenery_, node().AddChild("Scenery"));
  if (old && fade > 0s) {
    // Behind every cut-out of the new sky.
    constexpr int kBehind = 100;
    // The new scenery is still empty, so this moves only older cut-outs: orders 0 to 10 become
    // -100 to -90.
    for (auto* renderer : node().FindAllBelow<render::MeshRenderer>())
      renderer->sorting_order -= kBehind;
    scenery_->opacity = 0;
    motion::FadeTo(*scenery_, 1, fade);
  } else if (old) {
    old->SetActive(false);
  }
  if (old) old->Destroy(fade);
  // These belong to the old scenery, which stops drifting while it fades.
  drifters_.clear();
  for (const Cutout& cutout : BackdropOf(world)) {
    engine::Node& part = AddPart(*scenery_, "Cutout", MeshOf(cutout.make, cutout.variant),
                                 render::Unlit(engine::kWhite, cutout.blend));
    auto& renderer = part.Get<render::MeshRenderer>();
    renderer.sorting_layer = render::SortingLayer::kBackground;
    renderer.sorting_order = part.SiblingIndex();
    renderer.fills_view = renderer.sorting_order == 0;
    renderer.soft = cutout.soft;
    part.SetLocalPosition({cutout.position, 0}).SetScale({cutout.scale, cutout.scale, 1});
    const float span = 2 * (kBackdropEdge + (cutout.is_band ? 0 : kOffstage));
    if (cutout.speed != 0) {
      drifters_.push_back({part, cutout.position.x, cutout.speed, cutout.nearness, span});
    }
  }
  Arrange();
}

void Sky::Arrange() {
  const auto* camera = node().FindAbove<engine::Camera>();
  if (!camera || !scenery_) return;
  const float distance = camera->far_plane * kDistance;
  const float half_height = camera->orthographic
                                ? camera->half_height
                                : distance * std::tan(engine::Radians(camera->field_of_view) / 2);
  // A view wider than 1.8 to 1 widens the picture, by 1.2 for an aspect of 2.16; a narrower one
  // cuts off its sides.
  const float stretch = std::max(camera->Aspect() / kBackdropEdge, 1.f);
  scenery_->SetLocalPosition({0, 0, distance}).SetScale({half_height * stretch, half_height, 1});

  for (int i = 0; i < scenery_->ChildCount(); ++i) {
    engine::Node& cutout = scenery_->Child(i);
    cutout.SetActive(TopOf(cutout) > horizon_);
  }
  for (const Drifter& drifter : drifters_) {
    engine::Vec3 position = drifter.node->LocalPosition();
    const double travelled = drifter.speed * engine::Time().now - parallax_ * drifter.nearness;
    // Worked out from the clock and not step by step, so the frame rate does not matter. With a
    // span of 4.4, what leaves at 2.2 returns at -2.2.
    position.x = std::remainder(drifter.start + travelled, drifter.span);
    drifter.node->SetLocalPosition(position);
  }
}

}  // namespace art
