// What differs between two planned frames, as the window that shows the older one sees it. A screen
// that holds still needs no new picture, one where only a windmill turns needs new pixels only
// around the windmill, and a cloud that has drifted by less than a pixel may stay where it is.
#pragma once

#include "engine/render/frame/frame.h"

namespace render {

// A call's place in the order of drawing.
struct CallAt {
  std::size_t pass = 0;
  std::size_t call = 0;

  bool operator==(const CallAt&) const = default;
};

struct Change {
  // A call of the newer frame that moved too little to be drawn, and the same call in the older.
  struct Lag {
    std::size_t pass = 0;
    std::size_t call = 0;
    std::size_t old_call = 0;
  };

  // Beyond a part of the picture: another size, other passes, another light or sky.
  bool whole = false;
  // The pixels that may differ, whole ones from the bottom left; empty when none do.
  Rect area;
  // The same pixels in a few rectangles that may overlap, so that a cloud in one corner and a sail
  // in the other need not have all between them drawn anew.
  std::vector<Rect> parts;
  // The farthest that the middle of anything in the area travelled, in pixels, but for ambient
  // calls; what turns in place travels nowhere.
  float farthest_travel = 0;
  std::vector<Lag> lagging;
  // Given a call from which on all is drawn over a copy of what lies beneath it: of each part,
  // whether all that changed in it lies from there on, so that the copy there is as it was.
  std::vector<bool> over_only;
  // What changed beneath that call where a solid panel hides it: the copy there is not as the
  // window would now show it.
  std::vector<Rect> hidden_under;

  bool None() const { return !whole && area.Empty(); }
  // The pixels of all the parts.
  float PartsSize() const;
};

// Things that moved less than `least_move` pixels, and changed in no other way, lag behind: they
// are left out of the area. A soft glow lags twice as far. With `fine`, the area is split into more
// and smaller parts, which spares the other threads' pixels at some cost to this one. The passes
// from `same_from` on are known to be as they were, as a layer that held still is, and are not
// compared. Above zero, all that travelled less than `hold_back_below` pixels lags however it
// changed, but for what comes, goes or passes another in the order of drawing: a hand that waves is
// drawn, and the snow about it waits for the next frame. Given `over_from`, which stands at the
// same place in both frames, each part tells whether only what is drawn from there on changed in
// it.
Change CompareFrames(const Frame& before, const Frame& now, float least_move = 0, bool fine = false,
                     std::size_t same_from = static_cast<std::size_t>(-1),
                     float hold_back_below = 0, std::optional<CallAt> over_from = std::nullopt);

// What a picture shows where only the change's area of `now` was drawn over a picture of `before`:
// `now`, with the lagging things as they stood before. Drawn into the parts, it leaves no seam
// where a lagging thing reaches out of them.
Frame Overlaid(const Frame& before, const Frame& now, const Change& change);

// Says which planned frames the window needs, and what may lag. Motion that a player follows, a
// swipe, a run or a tween, is drawn in every frame. A screen that holds still is not drawn again.
// Slow motion, clouds drifting or sails turning, is drawn at half the pace, and only where it has
// gone a pixel, which the eye cannot tell from smooth. While motion is followed, the rest keeps
// that pace: every other frame draws only what moves briskly, and holds back the rest. A quarter
// of a second after the last brisk motion, one frame draws all that lags to the last fraction of a
// pixel, the end of a tween among it.
class Pacer {
 public:
  float LeastMove() const { return catching_up_ ? 0 : kVisibleStep; }
  // Motion was brisk within the last quarter of a second.
  bool Follows() const { return lively_frames_ > 0; }
  // Where the next frame holds back slow change: what travels less than this many pixels. Zero in
  // a frame that draws all.
  float HoldBackBelow() const {
    return HoldsBack() ? kBriskStep * static_cast<float>(frames_since_drawn_ + 1) : 0;
  }
  // While motion is followed in every frame, the main thread has less time for each.
  bool SplitsFinely() const { return !Follows(); }
  // For each frame planned, with how it differs from the last one drawn.
  bool Draws(const Change& change);
  // For each frame, before it is planned. At the slower pace, every other frame in which the
  // player did nothing is not planned at all: it could only be drawn for motion that sets off in
  // it, which then shows one frame later.
  bool Rests(bool quiet);

  static constexpr float kVisibleStep = 1;
  // A swipe, a run or a tween goes faster than this many pixels a frame; sails and clouds slower.
  static constexpr float kBriskStep = 2;
  // A quarter of a second.
  static constexpr int kLivelyFrames = 15;
  // Thirty times a second.
  static constexpr int kAmbientFrames = 2;

 private:
  bool HoldsBack() const { return lively_frames_ > 0 && frames_since_all_ + 1 < kAmbientFrames; }

  int frames_since_drawn_ = 0;
  int frames_since_all_ = 0;  // Since one was drawn that held nothing back.
  int lively_frames_ = 0;
  bool catching_up_ = false;
  bool rested_ = false;  // In the frame before.
};

}  // namespace render
