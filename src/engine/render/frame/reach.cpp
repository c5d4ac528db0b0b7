/*
 * Projects the bounds of draw calls to pixels, so that a caller can tell which calls, and which
 * runs of their parts, reach into a given rectangle. ReachOf walks the passes and their calls, and
 * for each call a Box gathers projected points and yields a rectangle, or nothing once a point
 * lies behind the eye. Meshes bring their own part bounds, while loose triangles are cut into
 * parts here. Touches and RunsWithin then only compare rectangles.
 */
#include "engine/render/frame/reach.h"

#include <algorithm>
#include <array>
#include <span>

namespace render {
namespace {

using engine::Vec2;
using engine::Vec4;

// Strict on both axes, so rectangles that only share an edge do not overlap: 0 to 10 and 10 to 20
// stay apart.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The pixels about some points in clip space, grown one at a time.
class Box {
 public:
  explicit Box(Vec2 size) : size_(size) {}

  // False once a point lies behind the eye.
  bool Add(const Vec4& clip) {
    // Dividing by a w near zero or below would throw the point far off or mirror it. The failure
    // sticks, as no later point sets `ok_` back.
    if (clip.w < kNearestToEye) return ok_ = false;
    // On a picture 800 wide, an x of 0.5 after the division becomes 0.75 and then pixel 600.
    AddPlace((Vec2(clip) / clip.w * 0.5f + 0.5f) * size_);
    return true;
  }

  void Add(const Box& other) {
    if (!other.ok_) ok_ = false;
    if (!other.any_) return;
    AddPlace(other.area_.min);
    AddPlace(other.area_.max);
  }

  void AddBox(const engine::Mat4& to_clip, const Bounds& bounds) {
    for (int i = 0; i < 8 && ok_; ++i) {
      // The low three bits of `i` pick the signs, so 5 gives the corner (1, -1, 1).
      const engine::Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      Add(to_clip * Vec4(bounds.center + side * bounds.half_size, 1));
    }
  }

  // Nothing when it may lie anywhere; a rectangle that touches nothing when it holds no points.
  std::optional<Rect> Area() const {
    if (!ok_) return std::nullopt;
    if (!any_) return Rect{};
    return area_.Grown(kSoftEdges);
  }

  bool Ok() const { return ok_; }
  bool Any() const { return any_; }
  // How far apart the two lie, in pixels; none where they touch or overlap.
  float Gap(const Box& other) const {
    return glm::length(
        glm::max(glm::max(other.area_.min - area_.max, area_.min - other.area_.max), Vec2(0)));
  }

 private:
  void AddPlace(Vec2 place) {
    area_ =
        any_ ? Rect{glm::min(area_.min, place), glm::max(area_.max, place)} : Rect{place, place};
    any_ = true;
  }

  Vec2 size_;
  Rect area_;
  bool any_ = false;
  bool ok_ = true;
};

Reach ReachOfCall(const Pass& pass, const DrawCall& call, const Geometry& geometry, Vec2 size) {
  const engine::Mat4 to_clip = pass.view_projection * call.model;
  Reach reach;
  Box whole(size);
  if (!call.mesh) {
    // Particles and panels: each a few triangles together, apart from the others. A part of the
    // picture is sent only those that reach into it.
    Box run(size);
    reach.starts.push_back(call.first_index);
    const auto end_run = [&] {
      if (!run.Any()) return;
      // Only triangles wholly before the eye join a run, so its area exists here. `whole` takes
      // the run's box ungrown, which adds the soft edge to it just once.
      reach.parts.push_back(*run.Area());
      whole.Add(run);
      run = Box(size);
    };
    for (std::size_t first = call.first_index; first < call.end_index; first += 3) {
      Box triangle(size);
      for (std::size_t i = first; i < std::min(first + 3, call.end_index); ++i) {
        triangle.Add(to_clip * Vec4(geometry.vertices[geometry.indices[i]].position, 1));
      }
      if (!triangle.Ok()) return {.area = std::nullopt};
      if (run.Any() && (first - reach.starts.back() >= Mesh::kIndicesPerPart ||
                        run.Gap(triangle) > kApartOnPicture)) {
        end_run();
        reach.starts.push_back(first);
      }
      run.Add(triangle);
    }
    end_run();
    reach.starts.push_back(call.end_index);
    reach.area = whole.Area();
    // One part says no more than `area` does. Otherwise `starts` holds one entry more than
    // `parts`, its last being the call's end.
    if (reach.parts.size() < 2) {
      reach.parts.clear();
      reach.starts.clear();
    }
    return reach;
  }
  whole.AddBox(to_clip, {call.mesh->Center(), call.mesh->HalfSize()});
  reach.area = whole.Area();
  const std::vector<Bounds>& parts = call.mesh->Parts();
  if (!reach.area || parts.size() < 2) return reach;
  reach.parts.reserve(parts.size());
  for (const Bounds& bounds : parts) {
    Box part(size);
    part.AddBox(to_clip, bounds);
    const std::optional<Rect> area = part.Area();
    // Parts are matched to the mesh's by index, so none can be left out: the whole call counts as
    // reaching anywhere.
    if (!area) return {.area = std::nullopt};
    reach.parts.push_back(*area);
  }
  return reach;
}

}  // namespace

bool Reach::Touches(const Rect& picture_part) const {
  return !area || Overlap(*area, picture_part);
}

// Also empty when the call has no parts listed, so ask Touches first and read an empty result as
// "nothing reaches in" only where `parts` has entries.
std::vector<PartRun> Reach::RunsWithin(const DrawCall& call, const Rect& picture_part) const {
  std::vector<PartRun> runs;
  const auto add = [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end && i < parts.size(); ++i) {
      if (!Overlap(parts[i], picture_part)) continue;
      // Runs are half-open and neighbours merge: parts 2, 3 and 5 give {2, 4} and {5, 6}.
      if (runs.empty() || runs.back().end != i) runs.push_back({i, i});
      ++runs.back().end;
    }
  };
  if (call.shown_parts.empty()) {
    add(0, parts.size());
  } else {
    for (const PartRun run : call.shown_parts) add(run.first, run.end);
  }
  return runs;
}

std::vector<std::vector<Reach>> ReachOf(const Frame& frame, std::size_t pass_count) {
  const auto passes = std::span(frame.passes).first(std::min(pass_count, frame.passes.size()));
  std::vector<std::vector<Reach>> reaches;
  reaches.reserve(passes.size());
  for (const Pass& pass : passes) {
    std::vector<Reach>& of_pass = reaches.emplace_back();
    of_pass.reserve(pass.calls.size());
    for (const DrawCall& call : pass.calls) {
      of_pass.push_back(ReachOfCall(pass, call, frame.geometry, frame.size));
    }
  }
  return reaches;
}

}  // namespace render
