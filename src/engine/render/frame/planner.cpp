#include "engine/render/frame/planner.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/render/frame/flat_pass.h"
#include "engine/render/frame/footprint.h"
#include "engine/render/frame/scene_pass.h"
#include "engine/render/overlay.h"
#include "engine/scene/scenes.h"

namespace render {

using engine::Camera;

const Frame& Planner::PlanScreen(engine::Vec2 size) {
  Begin(size);
  std::vector<Camera*> cameras = Camera::All();
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  // The layer is what comes after the last camera's scene.
  std::size_t first_vertex = 0;
  std::size_t first_index = 0;
  const auto begin_layer = [&] {
    first_vertex = frame_.geometry.vertices.size();
    first_index = frame_.geometry.indices.size();
    frame_.layer = Layer{.first_pass = frame_.passes.size()};
  };
  begin_layer();
  for (const Camera* camera : cameras) {
    ScenePass::Add(*camera, camera->Aspect(), frame_, atlas_);
    begin_layer();
    AddOverlays(camera);
  }
  AddOverlays(nullptr);
  list_.Clear();
  list_.AddBox({{0, 0}, size}, {.color = engine::Scenes().FadeCover()});
  AddFlatPass(list_, frame_, atlas_);
  FinishLayer(first_vertex, first_index);
  return frame_;
}

void Planner::FinishLayer(std::size_t first_vertex, std::size_t first_index) {
  Layer& layer = *frame_.layer;
  const auto passes = std::span(frame_.passes).subspan(layer.first_pass);
  Geometry& geometry = frame_.geometry;
  const auto vertices = std::span(geometry.vertices).subspan(first_vertex);
  const auto indices = std::span(geometry.indices).subspan(first_index);
  const auto same_index = [first_vertex](std::uint32_t index, std::uint32_t kept) {
    return index - first_vertex == kept;
  };
  const auto same_call = [first_index](const DrawCall& call, DrawCall kept) {
    kept.first_index += first_index;
    kept.end_index += first_index;
    return call == kept;
  };
  const auto same_pass = [&](const Pass& pass, const Pass& kept) {
    return pass.view_projection == kept.view_projection && pass.background == kept.background &&
           std::ranges::equal(pass.calls, kept.calls, same_call);
  };
  layer.unchanged =
      !passes.empty() && kept_size_ == frame_.size &&
      std::ranges::equal(passes, kept_passes_, same_pass) &&
      std::ranges::equal(indices, kept_geometry_.indices, same_index) &&
      vertices.size() == kept_geometry_.vertices.size() &&
      std::memcmp(vertices.data(), kept_geometry_.vertices.data(), vertices.size_bytes()) == 0;
  if (!layer.unchanged) {
    kept_size_ = frame_.size;
    kept_passes_.assign(passes.begin(), passes.end());
    for (Pass& pass : kept_passes_) {
      for (DrawCall& call : pass.calls) {
        call.first_index -= first_index;
        call.end_index -= first_index;
      }
    }
    kept_geometry_.vertices.assign(vertices.begin(), vertices.end());
    kept_geometry_.indices.resize(indices.size());
    std::ranges::transform(indices, kept_geometry_.indices.begin(),
                           [first_vertex](std::uint32_t index) { return index - first_vertex; });
  }
  if (passes.empty()) {
    frame_.layer.reset();
    return;
  }

  Footprint footprint(frame_.size);
  for (const Pass& pass : passes) {
    for (const DrawCall& call : pass.calls) footprint.Add(call, pass.view_projection, geometry);
  }
  std::vector<Rect> rects = footprint.Rects();
  std::ranges::sort(rects, {}, [](const Rect& rect) { return rect.min.y; });
  for (const Rect& rect : rects) {
    if (layer.bands.empty() || layer.bands.back().end_row < rect.min.y) {
      layer.bands.push_back({.first_row = rect.min.y, .end_row = rect.max.y});
    }
    layer.bands.back().end_row = std::max(layer.bands.back().end_row, rect.max.y);
  }
  // Each band costs the layer's triangles once more, so the nearest ones are joined.
  constexpr std::size_t kMostBands = 4;
  while (layer.bands.size() > kMostBands) {
    const auto gap = [](const Layer::Band& below, const Layer::Band& above) {
      return above.first_row - below.end_row;
    };
    auto nearest = layer.bands.begin();
    for (auto band = nearest; band + 1 != layer.bands.end(); ++band) {
      if (gap(band[0], band[1]) < gap(nearest[0], nearest[1])) nearest = band;
    }
    nearest->end_row = nearest[1].end_row;
    layer.bands.erase(nearest + 1);
  }
  for (Layer::Band& band : layer.bands) {
    band.sheet_row = layer.sheet_height;
    layer.sheet_height += band.end_row - band.first_row;
  }

  const Transform2D to_clip{{2 / frame_.size.x, 0}, {0, 2 / frame_.size.y}, {-1, -1}};
  const std::size_t first_quad = geometry.indices.size();
  auto band = layer.bands.begin();
  for (const Rect& rect : rects) {
    while (band->end_row < rect.max.y) ++band;
    frame_.AddQuad(rect, rect.Moved({0, band->sheet_row - band->first_row}), to_clip, {});
  }
  layer.footprint = {
      .first_index = first_quad, .end_index = geometry.indices.size(), .material = Decal(nullptr)};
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
  frame_.layer.reset();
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
