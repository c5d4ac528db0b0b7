/*
 * Makes textures from pixels, encoded bytes or SVG text, and keeps those loaded by name in one
 * map. A texture holds either an image or SVG text, and Pixels chooses its path by which one it
 * is. Input that gives no picture becomes a single clear pixel, except in Decode, which returns
 * null.
 */
#include "engine/render/texture.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "engine/render/unload.h"

namespace render {
namespace {

// The number that an attribute of the <svg> tag starts with; 0 when there is none.
int SvgDimension(const std::string& svg, const std::string& attribute) {
  const std::size_t tag = svg.find("<svg");
  const std::string opening = attribute + "=\"";
  // A match after '-' belongs to a longer name, as in stroke-width, and is passed over. Without an
  // <svg> tag or a match, find gives npos, which is below nothing, and the loop ends.
  for (std::size_t at = tag; (at = svg.find(opening, at)) < svg.find('>', tag); ++at) {
    if (svg[at - 1] != '-') return std::atoi(&svg[at + opening.size()]);
  }
  return 0;
}

std::map<std::string, TexturePtr>& LoadedAssets() {
  static std::map<std::string, TexturePtr> loaded;
  return loaded;
}

}  // namespace

std::shared_ptr<Texture> Texture::Make(Image image) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->image_ = image.Empty() ? Image(1, 1) : std::move(image);
  texture->size_ = {texture->image_.width, texture->image_.height};
  return texture;
}

std::shared_ptr<Texture> Texture::Make(std::string svg) {
  engine::Vec2 size(SvgDimension(svg, "width"), SvgDimension(svg, "height"));
  if (size.x <= 0 || size.y <= 0) {
    // Rasterised here only to learn its size; the pixels are dropped and the text is kept.
    const auto natural = RasterizeSvg(svg);
    if (!natural) return Make(Image());
    size = {natural->width, natural->height};
  }
  std::shared_ptr<Texture> texture(new Texture);
  texture->svg_ = std::move(svg);
  texture->size_ = size;
  return texture;
}

TexturePtr Texture::FromImage(Image image) { return Make(std::move(image)); }

TexturePtr Texture::Decode(std::string_view bytes) {
  auto image = DecodeImage(bytes);
  return image ? Make(std::move(*image)) : nullptr;
}

TexturePtr Texture::FromSvg(std::string svg) { return Make(std::move(svg)); }

TexturePtr Texture::Asset(const std::string& name) {
  // This adds a null entry for a new name, and the last line fills it through the reference. A
  // missing picture is kept as well, so it is not read and logged on each request.
  TexturePtr& known = LoadedAssets()[name];
  if (known) return known;

  const auto bytes = base::ReadFile(base::AssetPath(name));
  if (!bytes) base::LogError("The picture {} is missing", name);
  const auto texture = bytes && name.ends_with(".svg")
                           ? Make(*bytes)
                           : Make(DecodeImage(bytes.value_or("")).value_or(Image()));
  texture->name_ = name;
  return known = texture;
}

void UnloadUnusedAssets() {
  // A count of 1 is the map's own reference.
  std::erase_if(LoadedAssets(), [](const auto& asset) { return asset.second.use_count() == 1; });
}

Image Texture::Pixels(float scale) const {
  // Rounds up and keeps each side from 1 to kLargestImageSide: 25 pixels at 0.5 become 13.
  const engine::Vec2 size = glm::clamp(glm::ceil(size_ * scale), 1.f, 1.f * kLargestImageSide);
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  if (IsScalable()) return RasterizeSvg(svg_, width, height).value_or(Image(1, 1));
  return scale < 1 ? Resized(image_, width, height) : image_;
}

}  // namespace render
