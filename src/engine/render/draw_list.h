// The flat shapes of one frame, in painting order. As for the pointer, y runs UP: with the identity
// transform a point is in pixels from the bottom left of the picture. Every edge is anti-aliased.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace render {

struct Rect {
  engine::Vec2 min{0};
  engine::Vec2 max{0};

  static Rect Around(engine::Vec2 center, engine::Vec2 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  engine::Vec2 Size() const { return max - min; }
  engine::Vec2 Center() const { return (min + max) / 2.f; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(engine::Vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Moved(engine::Vec2 by) const { return {min + by, max + by}; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Transform2D {
  engine::Vec2 x_axis{1, 0};
  engine::Vec2 y_axis{0, 1};
  engine::Vec2 origin{0};

  // What `matrix` does to the plane z = 0.
  static Transform2D Of(const engine::Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

  engine::Vec2 operator()(engine::Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
};

// Radii are cut down to half the shorter side, so a huge one makes a pill or a circle.
struct Corners {
  constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
  constexpr Corners(float top_left, float top_right, float bottom_right, float bottom_left)
      : top_left(top_left),
        top_right(top_right),
        bottom_right(bottom_right),
        bottom_left(bottom_left) {}

  float top_left;
  float top_right;
  float bottom_right;
  float bottom_left;
};

inline constexpr Corners kRound{1e6f};

struct Shadow {
  engine::Color color = engine::kClear;
  engine::Vec2 offset{0};
  float blur = 0;  // The width of its soft edge. Text shadows are always hard.
};

// Shows only a sector around the centre: `amount` of a full turn, clockwise from the top.
struct RadialFill {
  float amount = 1;
  float start = 0;  // Degrees clockwise from the top.
};

struct BoxStyle {
  engine::Color color = engine::kWhite;
  std::optional<engine::Color> bottom_color;  // Makes a gradient, from `color` at the top.
  Corners corners;
  float border = 0;  // Inside the box. With a clear `color` it makes a frame or a ring.
  engine::Color border_color = engine::kClear;
  Shadow shadow;
  RadialFill fill;
};

// The margins of a nine-slice picture, in the units of Texture::Size.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float scale = 1;  // Drawn units for each of those.
};

struct PictureStyle {
  engine::Color tint = engine::kWhite;
  Rect uv{{0, 0}, {1, 1}};  // The part to show; (0, 0) is the picture's bottom left.
  std::optional<Slices> slices;
  // These two do not apply to a sliced picture.
  Corners corners;
  RadialFill fill;
};

struct TextStyle {
  Font font = Font::kBold;
  float size = 24;
  engine::Color color = engine::kWhite;
  float outline = 0;
  engine::Color outline_color = engine::kClear;
  Shadow shadow;
};

// How far the ink of a line may reach above and below its baseline, in the units of its pen: past
// that it is cut off, so that a letter under a heap of marks stays in its row.
struct InkReach {
  float above = INFINITY;
  float below = INFINITY;
};

class DrawList {
 public:
  // Applies to whatever is added while it is set.
  struct State {
    Transform2D transform;
    float opacity = 1;
    std::optional<Rect> clip;  // In pixels, whatever the transform.
    // Moves of its own, such as rays that turn slowly: its motion alone never asks for every frame
    // to be drawn.
    bool ambient = false;
  };

  struct Box {
    Rect rect;
    BoxStyle style;
  };

  struct Picture {
    Rect rect;
    TexturePtr texture;
    PictureStyle style;
  };

  struct Text {
    engine::Vec2 pen;
    std::string line;
    TextStyle style;
    InkReach reach;
  };

  struct Item {
    State state;
    std::variant<Box, Picture, Text> shape;
  };

  void AddBox(const Rect& rect, const BoxStyle& style);
  // A null texture draws nothing.
  void AddPicture(const Rect& rect, TexturePtr texture, const PictureStyle& style = {});
  // One line, with `pen` at the left end of its baseline.
  void AddText(engine::Vec2 pen, std::string line, const TextStyle& style, InkReach reach = {});

  const std::vector<Item>& Items() const { return items_; }
  void Clear();

  State state;

 private:
  std::vector<Item> items_;
};

}  // namespace render
