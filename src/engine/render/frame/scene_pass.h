#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "engine/render/frame/frame.h"
#include "engine/scene/camera.h"

namespace render {

// Collects what one camera sees. Each drawable submits itself, and the pass leaves out what is off
// screen and sorts the rest.
class ScenePass {
 public:
  static void Add(const engine::Camera& camera, float aspect, Frame& frame, GlyphAtlas& atlas);

  void AddMesh(const MeshPtr& mesh, const engine::Mat4& model, const Material& material);
  // Draws the triangles added to `frame` since the last call.
  void AddTriangles(DrawCall call);

  bool Sees(engine::Vec3 center, float radius) const;
  std::vector<PartRun> ShownParts(const Mesh& mesh, const engine::Mat4& model) const;
  float PixelsPerUnit(engine::Vec3 at) const;
  engine::Quat CameraRotation() const { return camera_rotation_; }
  // The node's place and size; with `faces_camera`, turned as the camera is.
  engine::Mat4 Placement(const engine::Node& node, bool faces_camera) const;

  Frame& frame;
  GlyphAtlas& atlas;

 private:
  // Solids go from near to far, so that what they hide is never shaded.
  enum class Phase { kBackground, kBeneath, kSolid, kBlended, kOnTop };

  struct Entry {
    std::tuple<Phase, SortingLayer, int, float> order;
    DrawCall call;
  };

  ScenePass(const engine::Camera& camera, float aspect, Frame& frame, GlyphAtlas& atlas);

  void ChooseLight(const engine::Camera& camera);
  void Queue(DrawCall call, engine::Vec3 center);
  void Finish();
  void AddScene(Pass scene);

  Pass pass_;
  bool covers_picture_ = false;  // With its background, or with what it draws.
  engine::Quat camera_rotation_;
  engine::Vec4 depth_plane_;
  std::array<engine::Vec4, 6> bounds_;
  float pixels_per_unit_ = 1;
  std::size_t queued_indices_;
  const Drawable* drawable_ = nullptr;
  float opacity_ = 1;
  std::vector<Entry> entries_;
};

// The most that `model` stretches a length.
float LargestScale(const engine::Mat4& model);

}  // namespace render
