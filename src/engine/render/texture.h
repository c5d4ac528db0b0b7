// A picture to draw with. It is only a description until a renderer first draws it, so it can be
// made, shared and compared with no graphics at all.
#pragma once

#include <memory>

#include "engine/render/image.h"

namespace render {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static TexturePtr FromImage(Image image);
  // From PNG or JPEG bytes; null when they do not decode.
  static TexturePtr Decode(std::string_view bytes);
  // Rasterised at whatever size it is drawn, so it is always sharp.
  static TexturePtr FromSvg(std::string svg);
  // An SVG, PNG or JPEG file under assets/, such as "icons/gem.svg". The same name gives the same
  // texture. A missing file is logged and gives a clear picture.
  static TexturePtr Asset(const std::string& name);

  // In pixels; for an SVG, the width and height that it states.
  engine::Vec2 Size() const { return size_; }
  // Empty unless it came from Asset.
  const std::string& Name() const { return name_; }
  bool IsScalable() const { return !svg_.empty(); }
  // The picture at `scale` times Size(). Only a scalable one is ever enlarged.
  Image Pixels(float scale = 1) const;

 private:
  Texture() = default;

  static std::shared_ptr<Texture> Make(Image image);
  static std::shared_ptr<Texture> Make(std::string svg);

  std::string name_;
  std::string svg_;
  Image image_;
  engine::Vec2 size_{1};
};

}  // namespace render
