#include "engine/render/frame/change.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/frame/reach.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr std::size_t kCorners = 3;
// Each part of the picture that is drawn anew is sent what reaches into it, and costs the main
// thread about what this share of the picture's pixels costs the others. Beyond the number of
// parts, they are merged with each other however far apart they lie. Motion followed at the full
// pace can spare the main thread less than slow change drawn at half of it.
struct Splitting {
  float cost_of_a_part;
  std::size_t most_parts;
};
constexpr Splitting kFewParts{1.f / 32, 6};
constexpr Splitting kFineParts{1.f / 400, 128};
// How much farther along the order of drawing than the nearest thing that looks the same another
// may lie and still be taken for it, if it stood nearer. The search ends at one that stands just
// where it does. Things that come and go earlier in the order, such as rays that turn behind a
// panel, shift all that follows them.
constexpr std::size_t kLookAround = 16;
// A change is cut about a solid in front of it only where that spares this many pixels: each
// part costs the main thread, and a petal at the edge of a button spares few.
constexpr float kLeastCutAway = 64 * 64;
// How many times farther than other things a soft glow may drift before it is drawn anew. The
// aurora over the mountains spans the picture, and each step of it draws a band of the picture.
constexpr float kSoftStep = 2;
// Beyond this many, the pieces are first gathered into the cells of a grid. The finest grid has
// some 250 cells, whatever the size of the picture, and snow all over it is gathered no coarser:
// each cell of a coarser grid would hold several flakes and much sky between them.
constexpr std::size_t kMostGathered = 256;

float SizeOf(const Rect& rect) {
  const Vec2 size = glm::max(rect.Size(), Vec2(0));
  return size.x * size.y;
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Touch(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// What of `area` lies outside `hole`, which overlaps it: bands below and above the hole, and
// beside it between them.
std::vector<Rect> Outside(const Rect& area, const Rect& hole) {
  std::vector<Rect> bands;
  const auto add = [&](Rect band) {
    if (!band.Empty()) bands.push_back(band);
  };
  add({area.min, {area.max.x, hole.min.y}});
  add({{area.min.x, hole.max.y}, area.max});
  const float low = std::max(area.min.y, hole.min.y);
  const float high = std::min(area.max.y, hole.max.y);
  add({{area.min.x, low}, {hole.min.x, high}});
  add({{hole.max.x, low}, {area.max.x, high}});
  return bands;
}

// Petals or sparkles all over the picture are each a small piece. They are gathered by the cell of
// a grid that their middle falls in, a coarser grid while there are still too many, so that joining
// them takes little time however many there are. The finest cell is a square that costs about as
// much as a part.
std::vector<Rect> Gathered(std::vector<Rect> pieces, float cost_of_a_part) {
  for (float cell = 4.f / 3 * std::sqrt(cost_of_a_part); pieces.size() > kMostGathered; cell *= 2) {
    std::map<std::pair<int, int>, Rect> cells;
    for (const Rect& piece : pieces) {
      const glm::ivec2 at = glm::floor(piece.Center() / cell);
      const auto [found, added] = cells.try_emplace({at.x, at.y}, piece);
      if (!added) found->second = Union(found->second, piece);
    }
    pieces.clear();
    for (const auto& [at, piece] : cells) pieces.push_back(piece);
  }
  return pieces;
}

// Joins rectangles where one drawing of both costs less than two, and while there are too many.
// Overlapping ones are drawn twice where they overlap, which only costs.
std::vector<Rect> Merged(std::vector<Rect> parts, float cost_of_a_part, std::size_t most_parts) {
  const auto gain = [&](const Rect& a, const Rect& b) {
    return SizeOf(a) + SizeOf(b) + cost_of_a_part - SizeOf(Union(a, b));
  };
  // Each first into the part that it costs least to join, so that a cloud of particles is sorted
  // out in one sweep...
  std::vector<Rect> joined;
  for (const Rect& piece : parts) {
    std::optional<std::size_t> best;
    float best_gain = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      const float g = gain(joined[i], piece);
      if (g >= best_gain) {
        best = i;
        best_gain = g;
      }
    }
    if (best) {
      joined[*best] = Union(joined[*best], piece);
    } else {
      joined.push_back(piece);
    }
  }
  parts = std::move(joined);
  // ...and then the few parts that are left, pair by pair.
  for (bool merged = true; merged && parts.size() > 1;) {
    merged = false;
    std::size_t best_i = 0;
    std::size_t best_j = 0;
    float best = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const float g = gain(parts[i], parts[j]);
        if (g > best) {
          best = g;
          best_i = i;
          best_j = j;
        }
      }
    }
    if (best >= 0 || parts.size() > most_parts) {
      parts[best_i] = Union(parts[best_i], parts[best_j]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best_j));
      merged = true;
    }
  }
  return parts;
}

bool SameLook(const Vertex& a, const Vertex& b) {
  return a.color == b.color && a.uv == b.uv && a.glow == b.glow && a.normal == b.normal;
}

// All but where the call stands, and where its triangles lie in the frame's geometry.
bool SameLook(DrawCall a, const DrawCall& b) {
  a.first_index = b.first_index;
  a.end_index = b.end_index;
  a.shown_parts = b.shown_parts;
  a.model = b.model;
  a.texture_zoom = b.texture_zoom;  // It follows the place.
  return a == b;
}

// The same, but first by what most often differs, without a copy.
bool LooksSame(const DrawCall& a, const DrawCall& b) {
  return a.mesh == b.mesh && a.glyphs == b.glyphs && a.material == b.material && SameLook(a, b);
}

// Whatever their depths, both put each point at the same place on the picture.
bool SamePlacesOnPicture(const Mat4& a, const Mat4& b) {
  return glm::row(a, 0) == glm::row(b, 0) && glm::row(a, 1) == glm::row(b, 1) &&
         glm::row(a, 3) == glm::row(b, 3);
}

bool SameLight(const Pass& a, const Pass& b) {
  return a.background == b.background && a.eye == b.eye && a.to_sun == b.to_sun &&
         a.daylight == b.daylight && a.footprint.has_value() == b.footprint.has_value();
}

// One side of the comparison: a pass of a frame, and the frame's triangles.
struct Side {
  const Pass& pass;
  const Geometry& geometry;
  Vec2 size;

  const Vertex& VertexOf(const DrawCall& call, std::size_t corner) const {
    return geometry.vertices[geometry.indices[call.first_index + corner]];
  }

  // A mesh stands where its model puts it. The frame's own triangles all share one model, and
  // stand where their first corner lies.
  Vec3 PlaceOf(const DrawCall& call) const {
    if (call.mesh || call.first_index == call.end_index) return Vec3(call.model[3]);
    return Vec3(call.model * Vec4(VertexOf(call, 0).position, 1));
  }
};

// The pixels that one call may change, how far any corner of it moved, and how far it travelled:
// a wheel that turns in place moves its rim, but travels nowhere.
class Patch {
 public:
  // False, and the whole picture changes, for a point that lies behind the eye.
  bool Place(const Vec4& clip, Vec2 size, Vec2& place) {
    if (clip.w < kNearestToEye) {
      whole = true;
      return false;
    }
    place = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
    return true;
  }

  void Moved(Vec2 from, Vec2 to) {
    move = std::max(move, glm::length(to - from));
    Include(from);
    Include(to);
  }

  void Include(Vec2 place) {
    area = any ? Rect{glm::min(area.min, place), glm::max(area.max, place)} : Rect{place, place};
    any = true;
  }

  void Include(const Patch& other) {
    whole = whole || other.whole;
    move = std::max(move, other.move);
    travel = std::max(travel, other.travel);
    if (!other.any) return;
    Include(other.area.min);
    Include(other.area.max);
  }

  // All that the call covers.
  void Cover(const Side& side, const DrawCall& call) {
    Vec2 place;
    if (call.mesh) {
      in_pieces = false;
      for (const Vec4& corner : Corners(side.pass, call)) {
        if (!Place(corner, side.size, place)) return;
        Include(place);
      }
      return;
    }
    const Mat4 to_clip = side.pass.view_projection * call.model;
    const std::size_t count = call.end_index - call.first_index;
    for (std::size_t first = 0; first + kCorners <= count; first += kCorners) {
      Patch piece;
      for (std::size_t i = first; i < first + kCorners; ++i) {
        if (!Place(to_clip * Vec4(side.VertexOf(call, i).position, 1), side.size, place)) return;
        Include(place);
        piece.Include(place);
      }
      pieces.push_back(piece.area);
    }
  }

  // The corners of the box that holds the mesh, in the frame's clip space.
  static std::array<Vec4, 8> Corners(const Pass& pass, const DrawCall& call) {
    return Corners(pass.view_projection * call.model, call.mesh->Center(), call.mesh->HalfSize());
  }

  static std::array<Vec4, 8> Corners(const Mat4& to_clip, Vec3 center, Vec3 half) {
    std::array<Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      corners[i] = to_clip * Vec4(center + side * half, 1);
    }
    return corners;
  }

  // Each of a mesh's parts that it draws, where it was and where it is, as the pieces. False, and
  // the whole picture changes, when a corner lies behind the eye.
  bool AddPartsMoved(const Side& before, const DrawCall& old_call, const Side& now,
                     const DrawCall& new_call) {
    const std::vector<Bounds>& parts = new_call.mesh->Parts();
    if (parts.size() < 2 || old_call.shown_parts != new_call.shown_parts) return true;
    const Mat4 old_to_clip = before.pass.view_projection * old_call.model;
    const Mat4 new_to_clip = now.pass.view_projection * new_call.model;
    std::vector<Rect> moved;
    // The corners of the parts lie nearer the mesh than those of its box, which swing farther
    // when it turns: it has gone a pixel when one of theirs has.
    float farthest = 0;
    const auto add = [&](const Bounds& bounds) {
      Patch piece;
      const auto from = Corners(old_to_clip, bounds.center, bounds.half_size);
      const auto to = Corners(new_to_clip, bounds.center, bounds.half_size);
      for (std::size_t i = 0; i < from.size(); ++i) {
        Vec2 old_place;
        Vec2 new_place;
        if (!Place(from[i], now.size, old_place) || !Place(to[i], now.size, new_place)) {
          return false;
        }
        piece.Moved(old_place, new_place);
      }
      farthest = std::max(farthest, piece.move);
      moved.push_back(piece.area);
      return true;
    };
    const auto add_run = [&](std::size_t first, std::size_t end) {
      for (std::size_t i = first; i < end && i < parts.size(); ++i) {
        if (!add(parts[i])) return false;
      }
      return true;
    };
    bool placed = true;
    if (new_call.shown_parts.empty()) {
      placed = add_run(0, parts.size());
    } else {
      for (const PartRun run : new_call.shown_parts) placed = placed && add_run(run.first, run.end);
    }
    if (!placed) return false;
    pieces = std::move(moved);
    in_pieces = true;
    move = farthest;
    return true;
  }

  bool whole = false;
  bool any = false;
  bool looks_other = false;  // It changed in more than its place.
  Rect area;
  // Of a call's triangles, those of each that changed; they hold all of the area while
  // `in_pieces`.
  std::vector<Rect> pieces;
  bool in_pieces = true;
  float move = 0;
  float travel = 0;
};

Patch CompareMeshes(const Side& before, const DrawCall& old_call, const Side& now,
                    const DrawCall& new_call) {
  Patch patch;
  patch.in_pieces = false;
  if (old_call.model == new_call.model && before.pass.view_projection == now.pass.view_projection)
    return patch;
  const auto old_corners = Patch::Corners(before.pass, old_call);
  const auto new_corners = Patch::Corners(now.pass, new_call);
  std::array<Vec2, 8> from;
  std::array<Vec2, 8> to;
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (!patch.Place(old_corners[i], now.size, from[i]) ||
        !patch.Place(new_corners[i], now.size, to[i])) {
      return patch;
    }
  }
  // A change of depth alone, as when the scene's depth range is fitted anew, moves no pixel.
  if (from == to) return patch;
  for (std::size_t i = 0; i < from.size(); ++i) patch.Moved(from[i], to[i]);
  // The boxes of a large mesh's parts follow its shape, where the box of all of it holds much sky:
  // a rocking island changes the pixels of the island, not of the square about it.
  if (!patch.AddPartsMoved(before, old_call, now, new_call)) return patch;
  const Vec3 center = old_call.mesh->Center();
  Vec2 old_center;
  Vec2 new_center;
  if (patch.Place(before.pass.view_projection * old_call.model * Vec4(center, 1), now.size,
                  old_center) &&
      patch.Place(now.pass.view_projection * new_call.model * Vec4(center, 1), now.size,
                  new_center)) {
    patch.travel = glm::length(new_center - old_center);
  }
  return patch;
}

Patch CompareTriangles(const Side& before, const DrawCall& old_call, const Side& now,
                       const DrawCall& new_call) {
  Patch patch;
  const std::size_t count = new_call.end_index - new_call.first_index;
  if (count != old_call.end_index - old_call.first_index) {
    patch.Cover(before, old_call);
    patch.Cover(now, new_call);
    patch.looks_other = true;
    return patch;
  }
  const Mat4 old_to_clip = before.pass.view_projection * old_call.model;
  const Mat4 new_to_clip = now.pass.view_projection * new_call.model;
  const bool same_places = old_to_clip == new_to_clip;
  // Triangle by triangle, as a call holds many shapes, of which few may change.
  for (std::size_t first = 0; first + kCorners <= count; first += kCorners) {
    bool same = true;
    for (std::size_t i = first; i < first + kCorners && same; ++i) {
      const Vertex& a = before.VertexOf(old_call, i);
      const Vertex& b = now.VertexOf(new_call, i);
      same = SameLook(a, b) && (!same_places || a.position == b.position);
      if (!same_places && same) {
        same = old_to_clip * Vec4(a.position, 1) == new_to_clip * Vec4(b.position, 1);
      }
    }
    if (same) continue;
    Vec2 travel(0);
    Patch was;
    Patch is;
    for (std::size_t i = first; i < first + kCorners; ++i) {
      const Vertex& a = before.VertexOf(old_call, i);
      const Vertex& b = now.VertexOf(new_call, i);
      Vec2 from;
      Vec2 to;
      if (!patch.Place(old_to_clip * Vec4(a.position, 1), now.size, from) ||
          !patch.Place(new_to_clip * Vec4(b.position, 1), now.size, to)) {
        return patch;
      }
      patch.Moved(from, to);
      was.Include(from);
      is.Include(to);
      travel += (to - from) / static_cast<float>(kCorners);
      patch.looks_other = patch.looks_other || !SameLook(a, b);
    }
    patch.travel = std::max(patch.travel, glm::length(travel));
    // Only where it was and where it is now. Where one flake melts as another is born, each flake
    // after it is compared with the next, which may fall at the other side of the picture.
    if (Touch(was.area, is.area)) {
      patch.pieces.push_back(Union(was.area, is.area));
    } else {
      patch.pieces.push_back(was.area);
      patch.pieces.push_back(is.area);
    }
  }
  return patch;
}

class Comparison {
 public:
  Comparison(Vec2 size, float least_move, bool fine, float hold_back_below,
             std::optional<CallAt> over_from)
      : size_(size),
        least_move_(least_move),
        fine_(fine),
        hold_back_below_(hold_back_below),
        over_from_(over_from) {}

  void ComparePasses(std::size_t pass, const Pass& old_pass, const Geometry& old_geometry,
                     const Pass& new_pass, const Geometry& new_geometry) {
    pass_ = pass;
    const Side before{old_pass, old_geometry, size_};
    const Side now{new_pass, new_geometry, size_};
    const std::vector<DrawCall>& old_calls = old_pass.calls;
    const std::vector<DrawCall>& new_calls = new_pass.calls;
    // Things that move past each other trade places in the order of drawing. Each call is
    // compared with the same thing as it was, found at the nearest place.
    std::vector<bool> matched(old_calls.size());
    // How far the last one found lay from its place, as when something earlier went.
    std::ptrdiff_t shift = 0;
    for (std::size_t i = 0; i < new_calls.size() && !total_.whole; ++i) {
      const DrawCall& new_call = new_calls[i];
      // Of things that look the same, such as two hands, the one that stood nearest is it.
      std::optional<std::size_t> found;
      float nearest = 0;
      // Beyond this, neither side of the order holds another.
      const std::size_t reach = std::max(i + 1, old_calls.size());
      std::size_t last_distance = reach;
      for (std::size_t distance = 0; distance < std::min(last_distance, reach); ++distance) {
        for (const std::size_t j : {i - distance, i + distance}) {
          if (j >= old_calls.size() || matched[j] || !LooksSame(old_calls[j], new_call)) continue;
          const float away = glm::distance(before.PlaceOf(old_calls[j]), now.PlaceOf(new_call));
          if (!found || away < nearest) {
            found = j;
            nearest = away;
            last_distance = distance + (away > 0 ? kLookAround : 1);
          }
        }
      }
      Patch patch;
      if (!found) {
        patch.Cover(now, new_call);
        Include(patch, Beneath(i), i, kNoCall);
        continue;
      }
      matched[*found] = true;
      const DrawCall& old_call = old_calls[*found];
      patch = new_call.mesh ? CompareMeshes(before, old_call, now, new_call)
                            : CompareTriangles(before, old_call, now, new_call);
      const std::ptrdiff_t found_shift =
          static_cast<std::ptrdiff_t>(*found) - static_cast<std::ptrdiff_t>(i);
      const bool passed = std::exchange(shift, found_shift) != found_shift;
      if (passed) {
        // Where it overlaps those that it passed, one may now be drawn over the other.
        patch.Cover(before, old_call);
        patch.Cover(now, new_call);
        patch.looks_other = true;
      }
      if (!patch.any) continue;
      const bool slow = new_call.ambient || patch.travel < hold_back_below_;
      const bool held = hold_back_below_ > 0 && slow && !passed;
      const bool beneath = Beneath(std::min(i, *found));
      if (!patch.whole && (held || (!patch.looks_other &&
                                    patch.move < least_move_ * (new_call.soft ? kSoftStep : 1)))) {
        lagging_.push_back({.pass = pass, .call = i, .old_call = *found});
        lag_areas_.push_back({patch.area, pass_, 0, beneath});
        continue;
      }
      if (new_call.ambient) patch.travel = 0;
      Include(patch, beneath, i, *found);
    }
    for (std::size_t j = 0; j < old_calls.size() && !total_.whole; ++j) {
      if (matched[j]) continue;
      Patch patch;
      patch.Cover(before, old_calls[j]);
      Include(patch, Beneath(j), kNoCall, j);
    }
  }

  void Whole() { total_.whole = true; }

  // What a pass paints solid in both frames hides the passes before it there, and its own calls
  // that come before the solid in both.
  void HideUnder(const Frame& before, const Frame& now) {
    for (std::size_t pass = 0; pass < now.passes.size(); ++pass) {
      for (const Pass::Hide& hide : now.passes[pass].hides) {
        const auto& earlier = before.passes[pass].hides;
        const auto was = std::ranges::find(earlier, hide.area, &Pass::Hide::area);
        if (was != earlier.end()) hides_.push_back({hide.area, pass, hide.call, was->call});
      }
    }
  }

  Change Result() {
    if (total_.whole) return {.whole = true};
    Change change{.lagging = std::move(lagging_)};
    std::vector<Rect> parts;
    std::vector<Rect> beneath;  // The parts' pieces that change what lies beneath `over_from_`.
    for (const Piece& piece : patches_) {
      const Rect part = OnPicture(piece.area);
      if (part.Empty()) continue;
      const std::size_t first = parts.size();
      AddUnhidden(part, piece, change, parts);
      for (std::size_t k = first; k < parts.size(); ++k) {
        change.area = k == 0 ? parts[k] : Union(change.area, parts[k]);
        change.farthest_travel = std::max(change.farthest_travel, piece.travel);
        if (piece.beneath) beneath.push_back(parts[k]);
      }
    }
    if (parts.empty()) return change;
    const Splitting split = fine_ ? kFineParts : kFewParts;
    const float cost_of_a_part = std::max(split.cost_of_a_part * size_.x * size_.y, 1.f);
    change.parts =
        Merged(Gathered(std::move(parts), cost_of_a_part), cost_of_a_part, split.most_parts);
    for (const Rect& part : change.parts) {
      change.over_only.push_back(
          over_from_ &&
          std::ranges::none_of(beneath, [&](const Rect& piece) { return Overlap(piece, part); }));
    }
    // What lies within a part that is drawn anew is drawn as it now stands, and lags no more. So
    // the things that move together are drawn together, when the first of them has gone a pixel.
    // A part laid from the copy of what lies beneath draws only what lies over it anew.
    std::vector<Change::Lag> lagging;
    for (std::size_t i = 0; i < change.lagging.size(); ++i) {
      const Rect area = OnPicture(lag_areas_[i].area);
      bool drawn = false;
      for (std::size_t k = 0; k < change.parts.size() && !drawn; ++k) {
        drawn = Holds(change.parts[k], area) && !(lag_areas_[i].beneath && change.over_only[k]);
      }
      if (!drawn) lagging.push_back(change.lagging[i]);
    }
    change.lagging = std::move(lagging);
    return change;
  }

 private:
  // Of a call that is in only one of the frames.
  static constexpr std::size_t kNoCall = static_cast<std::size_t>(-1);

  // Pixels that may differ, and how far what changes them travelled.
  struct Piece {
    Rect area;
    std::size_t pass = 0;
    float travel = 0;
    bool beneath = true;  // Drawn before `over_from_`.
    // Whose change it is, in the order of its pass in each frame.
    std::size_t call = kNoCall;
    std::size_t old_call = kNoCall;
  };

  struct Hide {
    Rect area;
    std::size_t pass = 0;
    // Of the solid, in each frame.
    std::size_t call = 0;
    std::size_t old_call = 0;
  };

  void Include(const Patch& patch, bool beneath, std::size_t call, std::size_t old_call) {
    total_.Include(patch);
    if (!patch.any) return;
    if (!patch.in_pieces || patch.pieces.empty()) {
      patches_.push_back({patch.area, pass_, patch.travel, beneath, call, old_call});
    } else {
      for (const Rect& piece : patch.pieces) {
        patches_.push_back({piece, pass_, patch.travel, beneath, call, old_call});
      }
    }
  }

  // Whether the call of the pass being compared is drawn before `over_from_`.
  bool Beneath(std::size_t call) const {
    return !over_from_ || pass_ < over_from_->pass ||
           (pass_ == over_from_->pass && call < over_from_->call);
  }

  // Whether the solid is drawn over the piece's change in both frames.
  static bool Over(const Hide& hide, const Piece& piece) {
    const auto before = [](std::size_t call, std::size_t solid) {
      return call == kNoCall || call < solid;
    };
    const bool of_a_call = piece.call != kNoCall || piece.old_call != kNoCall;
    return hide.pass > piece.pass ||
           (hide.pass == piece.pass && of_a_call && before(piece.call, hide.call) &&
            before(piece.old_call, hide.old_call));
  }

  // Adds the rectangles of the part that no solid over it hides, such as what of a ray reaches
  // out past the panel in front of it. What is hidden beneath the cut is told to the change.
  void AddUnhidden(const Rect& part, const Piece& piece, Change& change,
                   std::vector<Rect>& parts) const {
    // Most meet no solid at all.
    const auto meets = [&](const Hide& hide) {
      return Overlap(part, hide.area) && Over(hide, piece);
    };
    const auto first = std::ranges::find_if(hides_, meets);
    if (first == hides_.end()) {
      parts.push_back(part);
      return;
    }
    std::vector<Rect> shown{part};
    for (const Hide& hide : std::span(first, hides_.end())) {
      if (!Over(hide, piece)) continue;
      std::vector<Rect> left;
      for (const Rect& area : shown) {
        if (!Overlap(area, hide.area)) {
          left.push_back(area);
          continue;
        }
        const bool hidden = Holds(hide.area, area);
        const Rect covered = area.Intersection(hide.area);
        if (!hidden && SizeOf(covered) < kLeastCutAway) {
          left.push_back(area);
          continue;
        }
        if (piece.beneath && over_from_) change.hidden_under.push_back(covered);
        if (hidden) continue;
        std::ranges::move(Outside(area, hide.area), std::back_inserter(left));
      }
      shown = std::move(left);
      if (shown.empty()) return;
    }
    std::ranges::copy(shown, std::back_inserter(parts));
  }

  // In whole pixels, with the soft edges about it.
  Rect OnPicture(const Rect& area) const {
    const Rect on_picture = area.Grown(kSoftEdges).Intersection({{0, 0}, size_});
    if (on_picture.Empty()) return {};
    return {glm::floor(on_picture.min), glm::ceil(on_picture.max)};
  }

  Vec2 size_;
  float least_move_;
  bool fine_;
  float hold_back_below_;
  Patch total_;
  std::size_t pass_ = 0;  // Being compared.
  std::vector<Piece> patches_;
  std::vector<Hide> hides_;
  std::optional<CallAt> over_from_;
  std::vector<Change::Lag> lagging_;
  std::vector<Piece> lag_areas_;  // Of each that lags.
};

}  // namespace

Change CompareFrames(const Frame& before, const Frame& now, float least_move, bool fine,
                     std::size_t same_from, float hold_back_below,
                     std::optional<CallAt> over_from) {
  Comparison comparison(now.size, least_move, fine, hold_back_below, over_from);
  if (before.size != now.size || before.passes.size() != now.passes.size()) {
    comparison.Whole();
    return comparison.Result();
  }
  for (std::size_t i = 0; i < now.passes.size(); ++i) {
    const Pass& old_pass = before.passes[i];
    const Pass& new_pass = now.passes[i];
    if (!SameLight(old_pass, new_pass)) {
      comparison.Whole();
      break;
    }
    if (i < same_from)
      comparison.ComparePasses(i, old_pass, before.geometry, new_pass, now.geometry);
  }
  comparison.HideUnder(before, now);
  return comparison.Result();
}

Frame Overlaid(const Frame& before, const Frame& now, const Change& change) {
  Frame shown = now;
  for (const Change::Lag& lag : change.lagging) {
    const Pass& old_pass = before.passes[lag.pass];
    const DrawCall& old_call = old_pass.calls[lag.old_call];
    Pass& pass = shown.passes[lag.pass];
    pass.hides.clear();  // Of where it now stands.
    DrawCall& call = pass.calls[lag.call];
    // Where it stood on the picture, whatever the pass's point of view is now. Where only the
    // scene's depth range was fitted anew, it keeps its place in the scene, and is tested against
    // the rest at the depths that they are drawn with now.
    call.model =
        SamePlacesOnPicture(pass.view_projection, old_pass.view_projection)
            ? old_call.model
            : glm::inverse(pass.view_projection) * old_pass.view_projection * old_call.model;
    call.shown_parts = old_call.shown_parts;
    call.texture_zoom = old_call.texture_zoom;
    if (call.mesh) continue;
    Geometry& geometry = shown.geometry;
    const std::size_t count = old_call.end_index - old_call.first_index;
    const auto old_vertex = [&](std::size_t corner) {
      return before.geometry.vertices[before.geometry.indices[old_call.first_index + corner]];
    };
    if (count == call.end_index - call.first_index) {
      for (std::size_t i = 0; i < count; ++i) {
        geometry.vertices[geometry.indices[call.first_index + i]] = old_vertex(i);
      }
      continue;
    }
    // As many triangles as there were, where a flake has since been born or has melted: they go
    // after all of the frame's own.
    call.first_index = geometry.indices.size();
    call.end_index = call.first_index + count;
    for (std::size_t i = 0; i < count; ++i) {
      geometry.indices.push_back(geometry.NextIndex());
      geometry.vertices.push_back(old_vertex(i));
    }
  }
  return shown;
}

float Change::PartsSize() const {
  float size = 0;
  for (const Rect& part : parts) size += SizeOf(part);
  return size;
}

bool Pacer::Rests(bool quiet) {
  if (lively_frames_ > 0 || !quiet || std::exchange(rested_, false)) return false;
  rested_ = true;
  ++frames_since_drawn_;
  ++frames_since_all_;
  return true;
}

bool Pacer::Draws(const Change& change) {
  const bool held = HoldsBack();
  ++frames_since_drawn_;
  ++frames_since_all_;
  const bool lively = lively_frames_ > 0;
  lively_frames_ = std::max(lively_frames_ - 1, 0);
  const bool catching_up = std::exchange(catching_up_, false);
  // What a frame that draws all finds moved may have been held back since the last such frame.
  const int frames = held ? frames_since_drawn_ : frames_since_all_;
  const bool brisk =
      !change.None() &&
      (change.whole || change.farthest_travel >= kBriskStep * static_cast<float>(frames));
  if (brisk) {
    lively_frames_ = kLivelyFrames;
  } else if (lively && lively_frames_ == 0) {
    catching_up_ = true;
  }
  if (change.None()) return false;
  if (!brisk && !lively && !catching_up && frames_since_drawn_ < kAmbientFrames) return false;
  frames_since_drawn_ = 0;
  if (!held) frames_since_all_ = 0;
  return true;
}

}  // namespace render
