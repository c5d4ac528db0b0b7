/*
 * Small adjustments that components make to their own node, some every frame and some once on
 * creation.
 */
#include "puzzle/effects/decorations.h"

#include <cmath>

#include "engine/render/drawable.h"
#include "engine/scene/camera.h"

namespace puzzle {
namespace {

constexpr float kHoverStep = -0.5f;

}  // namespace

void EndObjectAnimationManager::OnUpdate() {
  node().Rotate(engine::AngleAxis(rotateSpeed * engine::Time().delta, engine::kUp));
}

void Rotate::OnUpdate() {
  node().Rotate(engine::AngleAxis(rotateSpeed * engine::Time().delta, -engine::kForward));
}

void Hover::OnFixedUpdate() {
  engine::Vec3 position = node().Position();
  // Worked out from the clock, not added to the last height, so no drift builds up. The height
  // stays within 0.5 of `offset`.
  position.y = offset + kHoverStep * static_cast<float>(std::sin(engine::Time().now));
  node().SetPosition(position);
}

void MeshSortingOrder::Apply() const {
  auto& mesh = node().Get<render::MeshRenderer>();
  // A name that matches no layer falls back to the default one.
  mesh.sorting_layer =
      base::ParseEnum<render::SortingLayer>(layerName).value_or(render::SortingLayer::kDefault);
  mesh.sorting_order = order;
}

void CameraScaler::OnCreate() {
  auto& camera = node().Get<engine::Camera>();
  camera.orthographic = true;
  camera.half_height = orthographicSize;
  // With the default values the view is 10 high and 17.7 wide, whatever the screen.
  camera.aspect = aspect;
}

}  // namespace puzzle
