#include "engine/render/frame/planner.h"

#include <algorithm>

#include "engine/render/frame/flat_pass.h"
#include "engine/render/frame/scene_pass.h"
#include "engine/render/overlay.h"
#include "engine/scene/scenes.h"

namespace render {

using engine::Camera;

const Frame& Planner::PlanScreen(engine::Vec2 size) {
  Begin(size);
  std::vector<Camera*> cameras = Camera::All();
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  for (const Camera* camera : cameras) {
    ScenePass::Add(*camera, camera->Aspect(), frame_, atlas_);
    AddOverlays(camera);
  }
  AddOverlays(nullptr);

  list_.Clear();
  list_.AddBox({{0, 0}, size}, {.color = engine::Scenes().FadeCover()});
  AddFlatPass(list_, frame_, atlas_);
  return frame_;
}

const Frame& Planner::PlanView(const Camera& camera, engine::Vec2 size) {
  Begin(size);
  ScenePass::Add(camera, size.x / size.y, frame_, atlas_);
  return frame_;
}

void Planner::Begin(engine::Vec2 size) {
  frame_.size = size;
  frame_.geometry.vertices.clear();
  frame_.geometry.indices.clear();
  frame_.passes.clear();
}

void Planner::AddOverlays(const Camera* camera) {
  std::vector<Overlay*> overlays = Overlay::All();
  std::erase_if(overlays, [camera](const Overlay* overlay) {
    const Camera* own = overlay->camera.get();
    return (own && own->Running() ? own : nullptr) != camera;
  });
  std::ranges::stable_sort(overlays, {}, &Overlay::sort_order);

  list_.Clear();
  for (Overlay* overlay : overlays) {
    list_.state = {};
    overlay->Guarded([&] { overlay->Paint(list_); });
  }
  AddFlatPass(list_, frame_, atlas_);
}

}  // namespace render
