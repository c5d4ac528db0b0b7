/*
 * Works out from the running stage what can be tapped and read. TapPoint sends a node with a box
 * collider through the cameras and picking, and any other through the widget tests; both give a
 * point only if a tap there would land on the node. TapPoints applies this to each match of a name
 * or label text. The text functions join the visible flat labels with the 3D texts that a camera
 * has in view.
 */
#include "support/game/screen.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/scene/find.h"
#include "engine/scene/picking.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace support {
namespace {

using engine::Camera;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

bool IsOnScreen(Vec2 pixel) {
  const Vec2 size = engine::ScreenSize();
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

// Highest order first, so the topmost camera is at the front. The sort is stable: cameras of equal
// order keep their places.
std::vector<const Camera*> CamerasSeeing(int layer) {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : Camera::All()) {
    if (camera->layers & engine::LayerMask(layer)) cameras.push_back(camera);
  }
  std::ranges::stable_sort(cameras, std::greater(), &Camera::order);
  return cameras;
}

std::optional<Vec2> WidgetTapPoint(const Node& node) {
  const ui::Area area = ui::VisibleArea(node);
  if (area.Empty()) return std::nullopt;
  // What lies on top at the centre decides. If that is neither within the node nor within the
  // control around it, the node counts as covered.
  const Node* taker = ui::NodeAt(area.Center());
  if (!taker) return std::nullopt;

  // A tap on a caption is a tap on the button around it.
  const auto* control = node.FindAbove<ui::Control>();
  const bool reached = taker->IsWithin(node) || (control && taker->IsWithin(control->node()));
  const auto* pressed = taker->FindAbove<ui::Control>();
  if (!reached || (pressed && !pressed->Interactable())) return std::nullopt;
  return area.Center();
}

// Tries a spot just under the top face, then the centre. A box 2 high is first tried 0.98 above
// its centre.
std::optional<Vec2> ColliderTapPoint(const engine::BoxCollider& box) {
  const Node& node = box.node();
  // Its middle may be behind a neighbour while its top is in plain view.
  for (const Vec3 spot : {box.center + engine::kUp * box.size.y * 0.49f, box.center}) {
    for (const Camera* camera : CamerasSeeing(node.Layer())) {
      const Vec2 pixel = camera->WorldToScreen(node.WorldMatrix() * engine::Vec4(spot, 1));
      // A widget at that pixel would take the tap before the box could.
      if (!IsOnScreen(pixel) || ui::NodeAt(pixel)) continue;
      const auto hit = engine::Pick(*camera, pixel);
      if (hit && hit->node->IsWithin(node)) return pixel;
    }
  }
  return std::nullopt;
}

bool IsSeen(const render::Text3D& text) {
  return std::ranges::any_of(CamerasSeeing(text.node().Layer()), [&](const Camera* camera) {
    const Vec3 seen = camera->WorldToScreen(text.node().Position());
    // A point behind the camera can still project onto the screen, so its depth must be positive.
    return seen.z > 0 && IsOnScreen(seen);
  });
}

}  // namespace

std::optional<Vec2> TapPoint(const Node& node) {
  if (!node.Active()) return std::nullopt;
  const auto* box = node.Find<engine::BoxCollider>();
  return box ? ColliderTapPoint(*box) : WidgetTapPoint(node);
}

std::vector<Vec2> TapPoints(std::string_view target) {
  std::vector<Vec2> points;
  engine::FindNode([&](const Node& node) {
    const auto* label = node.Find<ui::Label>();
    if (node.name != target && !(label && label->Text() == target)) return false;
    // A button and its caption may both answer to the name.
    const auto* control = node.FindAbove<ui::Control>();
    // Leaves the match to the control itself, or one button would count twice and shift every
    // later index.
    if (control && &control->node() != &node && control->node().name == target) return false;
    if (const auto point = TapPoint(node)) points.push_back(*point);
    return false;
  });
  // Pixel y grows upwards, so the greatest comes first.
  std::ranges::stable_sort(points, std::greater(), [](Vec2 point) { return point.y; });
  return points;
}

// Throws std::out_of_range when no camera sees the layer.
Vec2 PixelOf(Vec3 point, int layer) { return CamerasSeeing(layer).at(0)->WorldToScreen(point); }

std::vector<std::string> TextsUnder(const Node& node) {
  std::vector<std::string> texts;
  for (const ui::Label* label : ui::VisibleLabels()) {
    if (label->node().IsWithin(node)) texts.push_back(label->Text());
  }
  for (const render::Drawable* drawable : render::Drawable::All()) {
    const auto* text = dynamic_cast<const render::Text3D*>(drawable);
    if (text && text->node().IsWithin(node) && IsSeen(*text)) texts.push_back(text->text);
  }
  return texts;
}

std::vector<std::string> VisibleTexts() { return TextsUnder(engine::Stage::Current().Root()); }

std::vector<std::string> CutTexts() {
  std::vector<std::string> texts;
  for (const ui::Label* label : ui::VisibleLabels()) {
    if (label->Fit().cut || label->Fit().overflows) texts.push_back(label->Text());
  }
  return texts;
}

}  // namespace support
