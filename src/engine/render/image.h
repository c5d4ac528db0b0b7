// Pictures in main memory, and the file formats they come in and go out in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace render {

// Not premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(engine::Color color);
inline engine::Color ToColor(Pixel p) {
  return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
}

// Rows run from the top down.
struct Image {
  Image() = default;
  Image(int width, int height, engine::Color fill = engine::kClear);

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// No decoded picture is wider or higher than this.
inline constexpr int kLargestImageSide = 4096;

// A PNG or JPEG from anywhere. Nothing for any other bytes, a damaged file or a huge picture.
std::optional<Image> DecodeImage(std::string_view bytes);
// Our own SVG text (shapes, paths and gradients; no text, masks or filters), as large as fits
// into `width` by `height`. With both 0, at its own size.
std::optional<Image> RasterizeSvg(std::string_view svg, int width = 0, int height = 0);

// Both give "" for an empty picture. A JPEG has no opacity.
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image, int quality = 75);

// Each new pixel is the average of those it covers.
Image Resized(const Image& image, int width, int height);

}  // namespace render
