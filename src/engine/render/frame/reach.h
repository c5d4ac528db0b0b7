// Where each call of a frame may touch the picture. A part of the picture that is drawn anew needs
// only the calls that reach into it, and of a large mesh only the runs of triangles that do: the
// software renderer shades every vertex that it is sent, wherever the pixels are cut off.
#pragma once

#include "engine/render/frame/frame.h"

namespace render {

// Soft edges and fringes reach a pixel or so beyond a shape's corners.
inline constexpr float kSoftEdges = 2;
// Of the frame's own triangles, a part ends where the next lies farther from it than this, in
// pixels, or when it holds as many indices as a mesh's part may.
inline constexpr float kApartOnPicture = 16;
// A point nearer the eye than this, in clip space, has no sensible place on the picture.
inline constexpr float kNearestToEye = 1e-5f;

struct Reach {
  // In pixels from the bottom left, soft edges and fringes included. Empty for a call that may
  // reach anywhere, as one with a corner behind the eye.
  std::optional<Rect> area;
  // Of a mesh drawn in runs of parts, the box of each part; empty for any other call.
  std::vector<Rect> parts;
  // Of a call of the frame's own triangles that lie apart, as particles do, its parts are cut here
  // and the box of each is on the picture: the index at which each begins, and where the last ends.
  std::vector<std::size_t> starts;

  bool Touches(const Rect& picture_part) const;
  // The runs of the call's parts that may touch `picture_part`, among those it draws.
  std::vector<PartRun> RunsWithin(const DrawCall& call, const Rect& picture_part) const;
};

// For each of the frame's first `pass_count` passes, the reach of each of its calls.
std::vector<std::vector<Reach>> ReachOf(const Frame& frame,
                                        std::size_t pass_count = static_cast<std::size_t>(-1));

}  // namespace render
