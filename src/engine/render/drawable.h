// The components that a camera sees. Disabling one hides it and leaves its node active; all of them
// honour the node's opacity and layer.
#pragma once

#include "base/enum_names.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace render {

class ScenePass;

// The background is flat, unlit shapes that stand upright before the camera. It is painted before
// all else, in the order of its triangles, and hides nothing. What of it hangs under a camera is
// seen by that camera alone.
enum class SortingLayer { kBackground, kDefault, kForeground };

constexpr auto NamesOf(SortingLayer) {
  return std::to_array<base::Named<SortingLayer>>({{SortingLayer::kBackground, "Background"},
                                                   {SortingLayer::kDefault, "Default"},
                                                   {SortingLayer::kForeground, "Foreground"}});
}

class Drawable : public engine::Listed<Drawable> {
 public:
  virtual void Submit(ScenePass& pass) const = 0;

  // What is opaque hides by depth alone. The rest is painted over it by layer, then by order, then
  // from far to near.
  SortingLayer sorting_layer = SortingLayer::kDefault;
  int sorting_order = 0;
  // A promise to cover the whole picture, which spares clearing it.
  bool fills_view = false;
  // It moves of its own about something else, as blinking eyes do, so that its motion alone is
  // never followed frame by frame. Whatever carries it is.
  bool ambient = false;
  // Its colours fade over many pixels, as a glow's do, so that drifting two pixels at a time looks
  // as smooth as drifting one.
  bool soft = false;
};

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
      : mesh(std::move(mesh)), material(std::move(material)) {}

  void Submit(ScenePass& pass) const override;

  MeshPtr mesh;
  Material material;
};

// A picture in its node's xy plane, centred on it.
class Sprite : public Drawable {
 public:
  explicit Sprite(TexturePtr texture = nullptr, engine::Vec2 size = engine::Vec2(1))
      : texture(std::move(texture)), size(size) {}

  void Submit(ScenePass& pass) const override;

  TexturePtr texture;
  engine::Vec2 size;
  engine::Color tint = engine::kWhite;
  bool faces_camera = false;
  bool on_top = false;
  // How far its ink may reach above and below its node, in its units: beyond that it is cut off, so
  // that a letter under a heap of marks keeps to the room it stands in.
  InkReach reach;
};

// Lines of text in their node's xy plane, centred on it, to be read looking along +z.
class Text3D : public Drawable {
 public:
  explicit Text3D(std::string text = {}, float size = 1, engine::Color color = engine::kWhite)
      : text(std::move(text)), size(size), color(color) {}

  void Submit(ScenePass& pass) const override;

  std::string text;
  float size;  // The height of an em.
  engine::Color color;
  Font font = Font::kBold;
  float outline = 0;  // In the units of `size`.
  engine::Color outline_color = engine::kBlack;
  bool faces_camera = false;
  bool on_top = false;
  // How far its ink may reach above and below its node, in its units: beyond that it is cut off, so
  // that a letter under a heap of marks keeps to the room it stands in.
  InkReach reach;
};

}  // namespace render
