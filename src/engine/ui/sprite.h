#pragma once

#include "engine/ui/rect.h"

namespace ui {

// What an Image shows: a texture, or shapes from a painter. It is cheap to copy, and may be empty.
struct Sprite {
  using Painter = std::function<void(render::DrawList& list, const Area& area, Color tint)>;

  Sprite() = default;
  Sprite(render::TexturePtr texture);
  Sprite(std::string name, Painter painter);

  // A file under assets/.
  static Sprite Asset(const std::string& name) { return render::Texture::Asset(name); }
  // From PNG or JPEG bytes; empty when they do not decode.
  static Sprite Decode(std::string_view bytes) { return render::Texture::Decode(bytes); }

  explicit operator bool() const { return texture || painter; }
  bool operator==(const Sprite& o) const { return name == o.name && texture == o.texture; }

  std::string name;
  render::TexturePtr texture;
  std::optional<render::Slices> slices;
  Painter painter;
  // It has no colours of its own, and takes the image's ink.
  bool monochrome = false;
};

}  // namespace ui
