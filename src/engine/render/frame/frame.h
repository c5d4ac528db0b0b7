// A picture as a list of draw calls, worked out with no graphics library.
#pragma once

#include "engine/render/frame/glyph_atlas.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace render {

// Of a mesh's parts, from one up to another.
struct PartRun {
  std::size_t first = 0;
  std::size_t end = 0;

  bool operator==(const PartRun&) const = default;
};

struct DrawCall {
  // With no mesh: the frame's own triangles, from one index up to another.
  MeshPtr mesh;
  std::size_t first_index = 0;
  std::size_t end_index = 0;
  // With a mesh that lies partly out of sight: the parts that may be seen. Empty for all of them.
  std::vector<PartRun> shown_parts;

  engine::Mat4 model{1};
  Material material;
  float texture_zoom = 1;             // Screen pixels for each of the texture's.
  std::shared_ptr<GlyphPage> glyphs;  // In place of the material's texture.
  bool has_fringes = false;           // See WithFringes.
  bool fills_picture = false;         // Solid, over every pixel: a sky.
  // Moves of its own, as particles do. Its motion alone never asks for every frame to be drawn.
  bool ambient = false;
  // A glow, which fades over many pixels: a drift of two looks as smooth as a drift of one.
  bool soft = false;
  bool tests_depth = false;
  bool writes_depth = false;
  std::optional<Rect> clip;

  bool operator==(const DrawCall&) const = default;
};

// Calls that share a point of view: a camera's background, the rest of what it sees, or a run of
// flat shapes.
struct Pass {
  // Only a scene has one: rectangles that hold all of it, in clip space. There it is drawn with
  // several samples a pixel, and then laid over the picture. Other passes smooth their own edges.
  std::optional<DrawCall> footprint;
  std::optional<engine::Color> background;
  engine::Mat4 view_projection{1};
  engine::Vec4 eye{0, 0, -1, 0};  // A point; with w = 0, a direction.
  engine::Vec3 to_sun = engine::kUp;
  Daylight daylight;
  std::vector<DrawCall> calls;
  // Whole pixels that it paints over with solid colour, such as the inside of a panel: nothing
  // that the passes before it draw there shows, nor its own calls before `call`.
  struct Hide {
    Rect area;
    std::size_t call = 0;

    bool operator==(const Hide&) const = default;
  };
  std::vector<Hide> hides;

  bool operator==(const Pass&) const = default;
};

// The flat shapes that lie over every camera's picture: panels, buttons and text. They often hold
// still while the scenes beneath them move, and then the same pixels can be laid again.
struct Layer {
  // Rows of the picture that it touches, and where they lie on a sheet that holds only such rows,
  // one run above the other. A layer of a title and a tool bar needs no sheet of the whole screen.
  struct Band {
    float first_row = 0;
    float end_row = 0;
    float first_column = 0;  // Of the picture's pixels, which it reaches across all its rows.
    float end_column = 0;
    float sheet_row = 0;

    // The pixels of the picture that it holds.
    Rect Area() const { return {{first_column, first_row}, {end_column, end_row}}; }
  };

  std::size_t first_pass = 0;  // It runs from there to the last pass.
  bool unchanged = false;      // Is as it was in the frame planned before.
  // Only an unchanged layer has these. The footprint has a rectangle in clip space for each band,
  // with pixels of the sheet as uv.
  std::vector<Band> bands;  // From the bottom.
  float sheet_height = 0;
  DrawCall footprint;
};

struct Frame {
  engine::Vec2 size{1};
  Geometry geometry;  // What is made anew for each frame: flat shapes, text, particles.
  std::vector<Pass> passes;
  std::optional<Layer> layer;

  void AddQuad(const Rect& rect, const Rect& uv, const Transform2D& transform, Pixel color);
};

}  // namespace render
