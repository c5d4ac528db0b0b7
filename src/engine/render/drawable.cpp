/*
 * Turns each component into triangles for a scene pass: meshes go in as they are, sprites as a
 * stretched quad, and text as one quad for each glyph, gathered by atlas page.
 */
#include "engine/render/drawable.h"

#include "base/text.h"
#include "engine/render/frame/scene_pass.h"

namespace render {

using engine::Mat4;
using engine::Vec2;

void MeshRenderer::Submit(ScenePass& pass) const {
  if (mesh) pass.AddMesh(mesh, node().WorldMatrix(), material);
}

void Sprite::Submit(ScenePass& pass) const {
  if (!texture) return;
  Mat4 model = pass.Placement(node(), faces_camera);
  model[0] *= size.x;
  model[1] *= size.y;
  Material material = Decal(texture);
  material.tint = tint;
  material.on_top = on_top;
  pass.AddMesh(QuadMesh(), model, material);
}

void Text3D::Submit(ScenePass& pass) const {
  DrawCall call{.model = pass.Placement(node(), faces_camera), .material = Decal(nullptr)};
  call.material.on_top = on_top;
  const float scale = LargestScale(call.model);
  if (!pass.Sees(node().Position(), size * scale * text.size())) return;

  // In half octaves, so that text on the move keeps its glyphs.
  const float pixel_size = pass.PixelsPerUnit(node().Position()) * scale * size;
  // Rounds up, so 17, 20 and 22 pixels all use glyphs made for about 22.6.
  const float pixels_per_unit = std::exp2(std::ceil(std::log2(pixel_size) * 2) / 2) / size;
  const FontMetrics metrics = MetricsOf(font);
  const std::vector<std::string> lines = base::Split(text, '\n');

  const auto write = [&](float thickening, engine::Color ink) {
    // Centres the block from the capitals' top in the first line to the last baseline: one line of
    // size 1 with capitals 0.7 high gets -0.35.
    float baseline = ((lines.size() - 1) * metrics.LineHeight() - metrics.cap_height) * size / 2;
    for (const std::string& line : lines) {
      const Transform2D pen{.origin = {-TextWidth(font, size, line) / 2, baseline}};
      // The reach counts from the node, the cut from the baseline: at -0.35, a reach of 1 becomes
      // 1.35 above and 0.65 below.
      const InkReach from_baseline{reach.above - baseline, reach.below + baseline};
      for (GlyphQuad& quad : pass.atlas.Typeset(line, font, size, thickening, pixels_per_unit)) {
        if (!CutToReach(from_baseline, quad)) continue;
        // Quads gathered so far belong to the old page, so they must go out before `call` names
        // the new one.
        if (quad.page != call.glyphs) pass.AddTriangles(call);
        call.glyphs = quad.page;
        pass.frame.AddQuad(quad.rect, quad.uv, pen, ToPixel(ink));
      }
      baseline -= metrics.LineHeight() * size;
    }
  };
  // The outline goes first, so that the letters are painted over it.
  if (outline > 0) write(outline, outline_color);
  write(0, color);
  pass.AddTriangles(call);
}

}  // namespace render
