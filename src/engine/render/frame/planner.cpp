/*
 * Builds a frame from the cameras' scenes and the overlays, and works out which of the topmost
 * overlays have held still. Each overlay is painted into a shared list and becomes a group, a run
 * of passes, vertices and indices in the frame. Once all groups are in, they are compared with
 * copies kept from the last screen. The topmost ones that match form a layer, and when the same
 * ones formed it before, it also gets bands that say which parts of the picture it touches.
 */
#include "engine/render/frame/planner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/render/frame/flat_pass.h"
#include "engine/render/frame/scene_pass.h"
#include "engine/render/overlay.h"
#include "engine/scene/scenes.h"

namespace render {

using engine::Camera;
using engine::Vec2;

const Frame& Planner::PlanScreen(engine::Vec2 size) {
  Begin(size);
  std::vector<Camera*> cameras = Camera::All();
  // Cameras of equal order keep the order in which they were listed.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  // The layer is what comes after the last camera's scene.
  std::vector<Group> groups;
  for (const Camera* camera : cameras) {
    ScenePass::Add(*camera, camera->Aspect(), frame_, atlas_);
    // Overlays beneath a later camera's scene cannot be part of the layer, so only the groups
    // since the latest scene are held.
    groups.clear();
    AddOverlays(camera, &groups);
  }
  AddOverlays(nullptr, &groups);
  list_.Clear();
  // The cover of a scene fade comes last, as a group of its own, so that it lies over all else.
  list_.AddBox({{0, 0}, size}, {.color = engine::Scenes().FadeCover()});
  AddGroup(groups);
  FinishLayer(groups);
  return frame_;
}

// The group's start is noted before its shapes are added. When an opaque shape takes away the
// passes before it, all groups so far are set to begin at pass 0. The earlier ones then span no
// passes and count as showing nothing.
void Planner::AddGroup(std::vector<Group>& groups) {
  const Geometry& geometry = frame_.geometry;
  groups.push_back({.first_pass = frame_.passes.size(),
                    .first_vertex = geometry.vertices.size(),
                    .first_index = geometry.indices.size()});
  if (AddFlatPass(list_, frame_, atlas_)) {
    for (Group& group : groups) group.first_pass = 0;
  }
}

// Copies a group with its indices counted from its own start, so that it can be compared even when
// scenes or overlays before it have grown. In a group that begins at index 300, a call from 306 to
// 312 is kept as 6 to 12.
Planner::KeptGroup Planner::Keep(const Group& group, const Group& next) const {
  const Geometry& geometry = frame_.geometry;
  KeptGroup kept{.passes = {frame_.passes.begin() + static_cast<long>(group.first_pass),
                            frame_.passes.begin() + static_cast<long>(next.first_pass)}};
  for (Pass& pass : kept.passes) {
    for (DrawCall& call : pass.calls) {
      call.first_index -= group.first_index;
      call.end_index -= group.first_index;
    }
  }
  kept.geometry.vertices.assign(geometry.vertices.begin() + static_cast<long>(group.first_vertex),
                                geometry.vertices.begin() + static_cast<long>(next.first_vertex));
  kept.geometry.indices.resize(next.first_index - group.first_index);
  std::transform(geometry.indices.begin() + static_cast<long>(group.first_index),
                 geometry.indices.begin() + static_cast<long>(next.first_index),
                 kept.geometry.indices.begin(),
                 [&](std::uint32_t index) { return index - group.first_vertex; });
  return kept;
}

// Shifts the kept numbers to where the group begins now, and compares without copying any
// geometry. It must undo just what Keep does.
bool Planner::Matches(const Group& group, const Group& next, const KeptGroup& kept) const {
  const Geometry& geometry = frame_.geometry;
  const auto passes =
      std::span(frame_.passes).subspan(group.first_pass, next.first_pass - group.first_pass);
  const auto vertices = std::span(geometry.vertices)
                            .subspan(group.first_vertex, next.first_vertex - group.first_vertex);
  const auto indices =
      std::span(geometry.indices).subspan(group.first_index, next.first_index - group.first_index);
  const auto same_call = [&](const DrawCall& call, DrawCall kept_call) {
    kept_call.first_index += group.first_index;
    kept_call.end_index += group.first_index;
    return call == kept_call;
  };
  const auto same_pass = [&](const Pass& pass, const Pass& kept_pass) {
    return pass.view_projection == kept_pass.view_projection &&
           pass.background == kept_pass.background &&
           std::ranges::equal(pass.calls, kept_pass.calls, same_call);
  };
  const auto same_index = [&](std::uint32_t index, std::uint32_t kept_index) {
    return index - group.first_vertex == kept_index;
  };
  // The vertices come last, and their count is checked first so that the comparison of bytes stays
  // inside both arrays.
  return std::ranges::equal(passes, kept.passes, same_pass) &&
         std::ranges::equal(indices, kept.geometry.indices, same_index) &&
         vertices.size() == kept.geometry.vertices.size() &&
         std::memcmp(vertices.data(), kept.geometry.vertices.data(), vertices.size_bytes()) == 0;
}

void Planner::FinishLayer(std::vector<Group>& groups) {
  // An end marker, so that the last real group also has a next one to stop at.
  groups.push_back({.first_pass = frame_.passes.size(),
                    .first_vertex = frame_.geometry.vertices.size(),
                    .first_index = frame_.geometry.indices.size()});
  // Those that show anything, each with the next.
  std::vector<std::pair<Group, Group>> shown;
  for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].first_pass != groups[i + 1].first_pass)
      shown.emplace_back(groups[i], groups[i + 1]);
  }

  // Overlays that move, such as a strip being swiped, leave the ones above them to a sheet.
  const bool same_screen = kept_size_ == frame_.size;
  // Counts matching groups from the top down and stops at the first that differs, since a layer
  // has to be an unbroken run up to the last pass.
  std::size_t still = 0;
  while (same_screen && still < shown.size() && still < kept_groups_.size()) {
    const auto& [group, next] = shown[shown.size() - 1 - still];
    if (!Matches(group, next, kept_groups_[kept_groups_.size() - 1 - still])) break;
    ++still;
  }
  // The layer is unchanged when the same groups, as they were, made it before.
  const std::size_t layer_groups = still > 0 ? still : shown.size();
  // Of four groups whose lowest starts to move, three match. The layer before had four, so this
  // one counts as new; in the next frame three match three, and it is unchanged.
  const bool unchanged = still > 0 && layer_groups == kept_layer_groups_;

  // Only what changed is copied.
  std::vector<KeptGroup> kept(shown.size());
  // Groups are paired by their distance from the end, as in the comparison above. Each matching
  // copy is moved over once and stays valid, because its numbers are counted from its own start.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::size_t from_end = shown.size() - i;
    kept[i] = from_end <= still ? std::move(kept_groups_[kept_groups_.size() - from_end])
                                : Keep(shown[i].first, shown[i].second);
  }
  // Stored even when there is no layer, or the next frame would be compared with an older one.
  kept_size_ = frame_.size;
  kept_groups_ = std::move(kept);
  kept_layer_groups_ = layer_groups;
  if (layer_groups == 0) return;
  const std::size_t first_pass = shown[shown.size() - layer_groups].first.first_pass;

  frame_.layer = Layer{.first_pass = first_pass, .unchanged = unchanged};
  Layer& layer = *frame_.layer;
  const auto passes = std::span(frame_.passes).subspan(layer.first_pass);
  Geometry& geometry = frame_.geometry;
  if (!layer.unchanged) return;  // It is drawn as it is, and so needs no sheet.

  // The layer's shapes are flat, with their corners already in pixels. Rows of a few pixels note
  // how far left and right their shapes reach.
  constexpr float kRow = 8;
  const Vec2 size = frame_.size;
  // Holds left in x and right in y. They start inside out, so a row that nothing touches keeps x
  // at or beyond y and is skipped later.
  std::vector<Vec2> reach(static_cast<std::size_t>(std::ceil(size.y / kRow)), Vec2(size.x, 0));
  for (const Pass& pass : passes) {
    for (const DrawCall& call : pass.calls) {
      for (std::size_t i = call.first_index; i + 2 < call.end_index; i += 3) {
        Vec2 low = size;
        Vec2 high(0);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
          const Vec2 at(geometry.vertices[geometry.indices[corner]].position);
          low = glm::min(low, at);
          high = glm::max(high, at);
        }
        // Cutting to the picture keeps the row numbers below inside the array. What lies wholly
        // outside, or has no width or height, is then dropped.
        low = glm::max(low, Vec2(0));
        high = glm::min(high, size);
        if (low.x >= high.x || low.y >= high.y) continue;
        // A triangle from y = 10 to y = 30 touches rows 1 to 3, which are the pixels from 8 to 32.
        const auto first_row = static_cast<std::size_t>(low.y / kRow);
        const auto end_row = static_cast<std::size_t>(std::ceil(high.y / kRow));
        for (std::size_t row = first_row; row < end_row; ++row) {
          reach[row] = {std::min(reach[row].x, low.x), std::max(reach[row].y, high.x)};
        }
      }
    }
  }
  for (std::size_t row = 0; row < reach.size(); ++row) {
    if (reach[row].x >= reach[row].y) continue;
    const float bottom = static_cast<float>(row) * kRow;
    // A row that starts where the last band ends extends it; an empty row between them begins a
    // new band.
    if (layer.bands.empty() || layer.bands.back().end_row < bottom) {
      layer.bands.push_back({.first_row = bottom, .first_column = size.x});
    }
    Layer::Band& band = layer.bands.back();
    // The top row may be cut short by the picture's edge, and the columns are widened to whole
    // pixels.
    band.end_row = std::min(bottom + kRow, size.y);
    band.first_column = std::min(band.first_column, std::floor(reach[row].x));
    band.end_column = std::max(band.end_column, std::ceil(reach[row].y));
  }
  // Each band costs the layer's triangles once more, so the nearest ones are joined.
  constexpr std::size_t kMostBands = 4;
  // Joins the two neighbours with the fewest rows between them until four bands are left. The
  // joined band also takes in the rows of the gap, and the columns of both.
  while (layer.bands.size() > kMostBands) {
    const auto gap = [](const Layer::Band& below, const Layer::Band& above) {
      return above.first_row - below.end_row;
    };
    auto nearest = layer.bands.begin();
    for (auto band = nearest; band + 1 != layer.bands.end(); ++band) {
      if (gap(band[0], band[1]) < gap(nearest[0], nearest[1])) nearest = band;
    }
    nearest->end_row = nearest[1].end_row;
    nearest->first_column = std::min(nearest->first_column, nearest[1].first_column);
    nearest->end_column = std::max(nearest->end_column, nearest[1].end_column);
    layer.bands.erase(nearest + 1);
  }

  // In a picture 800 pixels wide, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
  const Transform2D to_clip{{2 / size.x, 0}, {0, 2 / size.y}, {-1, -1}};
  // The quads go behind the geometry of all the groups, and so belong to none of them.
  const std::size_t first_quad = geometry.indices.size();
  // Stacks the bands with no space between. Bands at rows 0 to 40 and 560 to 600 land at sheet
  // rows 0 and 40, on a sheet 80 high, and the second one's uv is moved by -520.
  for (Layer::Band& band : layer.bands) {
    band.sheet_row = layer.sheet_height;
    layer.sheet_height += band.end_row - band.first_row;
    const Rect rect = band.Area();
    frame_.AddQuad(rect, rect.Moved({0, band.sheet_row - band.first_row}), to_clip, {});
  }
  layer.footprint = {
      .first_index = first_quad, .end_index = geometry.indices.size(), .material = Decal(nullptr)};
}

// Plans a single camera with no overlays and no layer. It writes over the frame that PlanScreen
// returned, but leaves the kept groups as they are.
const Frame& Planner::PlanView(const Camera& camera, engine::Vec2 size) {
  Begin(size);
  ScenePass::Add(camera, size.x / size.y, frame_, atlas_);
  return frame_;
}

// Empties the frame but not the atlas or the kept groups, which have to last from one frame to the
// next.
void Planner::Begin(engine::Vec2 size) {
  frame_.size = size;
  frame_.geometry.vertices.clear();
  frame_.geometry.indices.clear();
  frame_.passes.clear();
  frame_.layer.reset();
}

void Planner::AddOverlays(const Camera* camera, std::vector<Group>* groups) {
  std::vector<Overlay*> overlays = Overlay::All();
  // An overlay whose camera is not running counts as having none, and so goes over all cameras
  // instead of vanishing.
  std::erase_if(overlays, [camera](const Overlay* overlay) {
    const Camera* own = overlay->camera.get();
    return (own && own->Running() ? own : nullptr) != camera;
  });
  std::ranges::stable_sort(overlays, {}, &Overlay::sort_order);

  // Each is a group of the layer, which may hold still while others move.
  for (Overlay* overlay : overlays) {
    // The list is shared by all overlays, so it is emptied before each one paints.
    list_.Clear();
    overlay->Guarded([&] { overlay->Paint(list_); });
    AddGroup(*groups);
  }
}

}  // namespace render
