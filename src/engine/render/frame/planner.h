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
  // Where one overlay's shapes begin in the frame.
  struct Group {
    std::size_t first_pass = 0;
    std::size_t first_vertex = 0;
    std::size_t first_index = 0;
  };
  // A group as it was planned, with its first index and vertex at 0.
  struct KeptGroup {
    std::vector<Pass> passes;
    Geometry geometry;
  };

  void Begin(engine::Vec2 size);
  // Those that belong to `camera`; for null, those that go over all cameras. Each is a group.
  void AddOverlays(const engine::Camera* camera, std::vector<Group>* groups);
  // Of what `list_` holds.
  void AddGroup(std::vector<Group>& groups);
  // From `group` up to `next`.
  KeptGroup Keep(const Group& group, const Group& next) const;
  bool Matches(const Group& group, const Group& next, const KeptGroup& kept) const;
  // Of the groups that come after the last scene.
  void FinishLayer(std::vector<Group>& groups);

  Frame frame_;
  GlyphAtlas atlas_;
  DrawList list_;
  // The last screen's groups. Holding on to their pictures also keeps a new picture from taking an
  // old one's address.
  std::vector<KeptGroup> kept_groups_;
  // How many of the last of them made its layer.
  std::size_t kept_layer_groups_ = 0;
  engine::Vec2 kept_size_{0};
};

}  // namespace render
