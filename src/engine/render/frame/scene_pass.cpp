/*
 * Turns what one camera sees into passes of sorted draw calls at the end of a frame. Add sets up
 * the camera's planes and light, then lets each visible drawable submit itself; AddMesh and
 * AddTriangles both end in Queue, which settles depth, blending and the sort key. Queue reads
 * `drawable_` and `opacity_`, so these must be set before each Submit. Finish sorts the entries
 * and splits them into a background pass and a scene pass, the latter completed by AddScene.
 */
#include "engine/render/frame/scene_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/frame/footprint.h"

namespace render {

using engine::Camera;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

bool IsOnLayersOf(const Camera& camera, const engine::Node& node) {
  return camera.layers & engine::LayerMask(node.Layer());
}

// A backdrop beneath a camera belongs to that camera alone, whatever its layers. One with no
// camera above it goes by layers, like everything else.
bool Shows(const Camera& camera, const Drawable& drawable) {
  const bool is_backdrop = drawable.sorting_layer == SortingLayer::kBackground;
  const Camera* owner = is_backdrop ? drawable.node().FindAbove<Camera>() : nullptr;
  return owner ? owner == &camera : IsOnLayersOf(camera, drawable.node());
}

// Lengths of the three axis columns, so a mirrored axis comes out positive.
Vec3 ScaleOf(const Mat4& model) {
  return {glm::length(model[0]), glm::length(model[1]), glm::length(model[2])};
}

}  // namespace

float LargestScale(const Mat4& model) {
  const Vec3 scale = ScaleOf(model);
  return std::max({scale.x, scale.y, scale.z});
}

void ScenePass::Add(const Camera& camera, float aspect, Frame& frame, GlyphAtlas& atlas) {
  ScenePass pass(camera, aspect, frame, atlas);
  pass.ChooseLight(camera);
  for (const Drawable* drawable : Drawable::All()) {
    pass.drawable_ = drawable;
    pass.opacity_ = drawable->node().WorldOpacity();
    if (pass.opacity_ > 0 && Shows(camera, *drawable)) drawable->Submit(pass);
  }
  pass.Finish();
}

// `queued_indices_` starts at the present index count, so that triangles from earlier passes are
// not taken for this camera's.
ScenePass::ScenePass(const Camera& camera, float aspect, Frame& frame, GlyphAtlas& atlas)
    : frame(frame),
      atlas(atlas),
      camera_rotation_(camera.node().Rotation()),
      queued_indices_(frame.geometry.indices.size()) {
  const Mat4 view = camera.View();
  Mat4 projection = camera.Projection();
  // Swaps the camera's own aspect for the given one and leaves the height alone: going from 2 to 1
  // doubles the x scale, so half the width fits.
  projection[0][0] *= camera.Aspect() / aspect;
  // The view matrix's third row: its dot product with a point is the depth that Queue sorts by.
  depth_plane_ = glm::row(view, 2);
  // Pixels per unit where clip w is 1. With a y scale of 2 and a height of 1000 that is 1000,
  // which PixelsPerUnit divides to 100 at a w of 10.
  pixels_per_unit_ = projection[1][1] * frame.size.y / 2;

  covers_picture_ = camera.clear == Camera::Clear::kColor;
  if (covers_picture_) pass_.background = camera.background;
  pass_.view_projection = projection * view;
  // A w of 0 marks a direction towards the viewer, the same for every point, and a w of 1 a
  // position.
  pass_.eye =
      camera.orthographic ? Vec4(-camera.node().Forward(), 0) : Vec4(camera.node().Position(), 1);

  for (int side = 0; side < 6; ++side) {
    // Each pair of sides bounds one axis: side 0 keeps w - x above zero, side 1 keeps w + x above
    // zero, and so on for y and z.
    const Vec4 plane = glm::row(pass_.view_projection, 3) +
                       glm::row(pass_.view_projection, side / 2) * (side % 2 ? 1.f : -1.f);
    // Scaled to a unit normal, so that Sees can compare the result with a radius in world units.
    bounds_[side] = plane / glm::length(Vec3(plane));
  }
}

// Without a fitting light, the sun turns with the camera. A light beneath this camera wins at
// once; among those beneath no camera, the last one on its layers holds.
void ScenePass::ChooseLight(const Camera& camera) {
  constexpr Vec3 kOverLeftShoulder{-0.45f, 0.7f, -0.55f};
  pass_.to_sun = camera_rotation_ * glm::normalize(kOverLeftShoulder);
  for (const Light* light : Light::All()) {
    const Camera* owner = light->node().FindAbove<Camera>();
    if (owner ? owner != &camera : !IsOnLayersOf(camera, light->node())) continue;
    pass_.to_sun = -light->node().Forward();
    pass_.daylight = light->colors;
    if (owner) return;
  }
}

// Errs towards showing: a sphere just off a corner of the view may pass all six planes. With a
// radius of 2, a center 1.5 outside a plane passes and one 3 outside does not.
bool ScenePass::Sees(Vec3 center, float radius) const {
  return radius > 0 && std::ranges::all_of(bounds_, [&](Vec4 plane) {
           return glm::dot(plane, Vec4(center, 1)) > -radius;
         });
}

std::vector<PartRun> ScenePass::ShownParts(const Mesh& mesh, const Mat4& model) const {
  const std::vector<Bounds>& parts = mesh.Parts();
  const float scale = LargestScale(model);
  std::vector<PartRun> runs;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!Sees(model * Vec4(parts[i].center, 1), glm::length(parts[i].half_size) * scale)) continue;
    if (runs.empty() || runs.back().end != i) runs.push_back({i, i});
    ++runs.back().end;
  }
  return runs;
}

float ScenePass::PixelsPerUnit(Vec3 at) const {
  // Keeps a point at or behind the eye from giving an endless or negative size.
  constexpr float kNearest = 0.1f;
  return pixels_per_unit_ / std::max((pass_.view_projection * Vec4(at, 1)).w, kNearest);
}

Mat4 ScenePass::Placement(const engine::Node& node, bool faces_camera) const {
  const Mat4& model = node.WorldMatrix();
  return faces_camera ? engine::Compose(model[3], camera_rotation_, ScaleOf(model)) : model;
}

void ScenePass::AddMesh(const MeshPtr& mesh, const Mat4& model, const Material& material) {
  const Vec3 center = model * Vec4(mesh->Center(), 1);
  const float radius = mesh->Radius() * LargestScale(model);
  if (!Sees(center, radius)) return;

  DrawCall call{.mesh = mesh, .model = model, .material = material};
  // A background's fringes reach past its triangles, so it is drawn whole.
  const std::size_t part_count = mesh->Parts().size();
  if (drawable_->sorting_layer != SortingLayer::kBackground && part_count > 1) {
    call.shown_parts = ShownParts(*mesh, model);
    // Must come before the list is cleared below, since an empty list in the call stands for all
    // parts, not none.
    if (call.shown_parts.empty()) return;
    const PartRun first = call.shown_parts.front();
    if (first.end - first.first == part_count) call.shown_parts.clear();
  }
  if (material.texture) {
    // Taking the texture to lie across the whole mesh, in octaves: things in a scene move about.
    const float extent = 2 * mesh->Radius() * glm::length(ScaleOf(model)) / std::sqrt(3.f);
    const float zoom = extent * PixelsPerUnit(center) /
                       glm::length(material.texture->Size() * material.texture_scale);
    // Rounds up to the next half octave, so that small moves keep the same value: 1.2 becomes
    // about 1.41.
    call.texture_zoom = std::exp2(std::ceil(std::log2(zoom) * 2) / 2);
  }
  Queue(std::move(call), center);
}

// Takes the indices from the last mark to the present end and moves the mark: with a mark at 300
// and 360 indices, the call gets 300 to 360. Triangles left without a call would go to the next
// one. Nothing is checked against the view here.
void ScenePass::AddTriangles(DrawCall call) {
  call.first_index = std::exchange(queued_indices_, frame.geometry.indices.size());
  call.end_index = queued_indices_;
  if (call.end_index > call.first_index) Queue(std::move(call), drawable_->node().Position());
}

void ScenePass::Queue(DrawCall call, Vec3 center) {
  call.ambient = call.ambient || drawable_->ambient;
  call.soft = call.soft || drawable_->soft;
  Material& material = call.material;
  material.tint.a *= opacity_;
  if (material.tint.a <= 0) return;
  const bool is_background = drawable_->sorting_layer == SortingLayer::kBackground;
  call.tests_depth = !is_background && !material.on_top;
  call.has_fringes = is_background && material.blend == Blend::kOpaque && !drawable_->fills_view;
  // A solid that is fading out still hides its own far side.
  call.writes_depth = call.tests_depth && material.blend == Blend::kOpaque && !material.beneath;
  // Comes after `has_fringes` and `writes_depth`, which need the blend as it was asked for. A
  // solid at half opacity blends from here on, yet still writes depth.
  if (material.blend == Blend::kOpaque && (material.tint.a < 1 || call.has_fringes))
    material.blend = Blend::kAlpha;
  const bool is_solid = material.blend == Blend::kOpaque;
  // Only a full solid hides all that was drawn before; the background color would never show, so
  // it is dropped.
  if (is_solid && drawable_->fills_view) {
    call.fills_picture = true;
    covers_picture_ = true;
    pass_.background.reset();
  }

  const float depth = glm::dot(depth_plane_, Vec4(center, 1));
  if (is_solid && call.tests_depth && !material.beneath) {
    // Layer and order are left level, as the depth test settles what hides what, and only nearness
    // sorts solids.
    entries_.push_back({{Phase::kSolid, SortingLayer::kDefault, 0, depth}, std::move(call)});
    return;
  }
  Phase phase = is_background ? Phase::kBackground : Phase::kBlended;
  if (material.beneath) phase = Phase::kBeneath;
  if (material.on_top) phase = Phase::kOnTop;
  // The negated depth puts far things first within a layer and order: 9 sorts before 5.
  entries_.push_back(
      {{phase, drawable_->sorting_layer, drawable_->sorting_order, -depth}, std::move(call)});
}

void ScenePass::Finish() {
  // The pointers hold only while `entries_` does not grow. Equal keys keep the order in which they
  // were submitted.
  std::vector<Entry*> sorted;
  for (Entry& entry : entries_) sorted.push_back(&entry);
  std::ranges::stable_sort(sorted, {}, &Entry::order);

  Pass scene = pass_;
  scene.background.reset();
  scene.calls.reserve(sorted.size());
  for (Entry* entry : sorted) {
    const bool is_background = std::get<Phase>(entry->order) == Phase::kBackground;
    (is_background ? pass_ : scene).calls.push_back(std::move(entry->call));
  }
  // Earlier cameras' passes would be painted over, so cameras have to be added from the back to
  // the front.
  if (covers_picture_) frame.passes.clear();
  if (covers_picture_ || !pass_.calls.empty()) frame.passes.push_back(std::move(pass_));
  if (!scene.calls.empty()) AddScene(std::move(scene));
}

void ScenePass::AddScene(Pass scene) {
  Footprint footprint(frame.size);
  for (const DrawCall& call : scene.calls)
    footprint.Add(call, scene.view_projection, frame.geometry);

  const Transform2D to_clip{{2 / frame.size.x, 0}, {0, 2 / frame.size.y}, {-1, -1}};
  // Noted before the quads go in, so that the footprint's range holds them alone.
  const std::size_t first_index = frame.geometry.indices.size();
  for (const Rect& rect : footprint.Rects()) frame.AddQuad(rect, rect, to_clip, {});
  scene.footprint = {.first_index = first_index,
                     .end_index = frame.geometry.indices.size(),
                     .material = Decal(nullptr)};
  // The footprint above was measured with the unstretched matrix, so this has to come last.
  scene.view_projection = footprint.DepthStretch() * scene.view_projection;
  frame.passes.push_back(std::move(scene));
}

}  // namespace render
