#pragma once

#include "engine/render/frame/frame.h"
#include "engine/scene/camera.h"

namespace render {

// Works out frames from the running scene. A frame is valid until the next is asked for.
class Planner {
 public:
  // The running cameras in order, the overlays, and the cover of a scene fade.
  const Frame& PlanScreen(engine::Vec2 size);
  const Frame& PlanView(const engine::Camera& camera, engine::Vec2 size);

 private:
  void Begin(engine::Vec2 size);
  // Those that belong to `camera`; for null, those that go over all cameras.
  void AddOverlays(const engine::Camera* camera);

  Frame frame_;
  GlyphAtlas atlas_;
  DrawList list_;
};

}  // namespace render
