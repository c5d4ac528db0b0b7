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
  // Its geometry begins at these.
  void FinishLayer(std::size_t first_vertex, std::size_t first_index);

  Frame frame_;
  GlyphAtlas atlas_;
  DrawList list_;
  // The last screen's layer, with its first index and vertex at 0. Holding on to its pictures also
  // keeps a new picture from taking an old one's address.
  std::vector<Pass> kept_passes_;
  Geometry kept_geometry_;
  engine::Vec2 kept_size_{0};
};

}  // namespace render
