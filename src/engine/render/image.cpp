#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

Stream Reading(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Bytes past the end read as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }
  return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && std::max(width, height) <= kLargestImageSide;
}

// The decoders allocate whatever size a file claims, so the claim is checked first.
bool IsSanePng(std::string_view bytes) {
  constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
  return bytes.starts_with(kPngSignature) && BigEndian(bytes, 12, 4) == kHeaderChunk &&
         IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegSignature)) return false;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool is_frame = marker >= 0xC0 && marker <= 0xC2;
    const bool has_length = marker == 0xC4 || (marker >= 0xDB && marker <= 0xFE);
    if (is_frame) return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    if (!has_length && marker != 0xFF) return false;
    at += has_length ? 2 + BigEndian(bytes, at + 2, 2) : 1;
  }
  return false;
}

std::optional<Image> ToImage(const Surface& decoded) {
  if (!decoded || !IsSaneSize(decoded->w, decoded->h)) return std::nullopt;
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  const auto* row = static_cast<const char*>(rgba->pixels);
  for (int y = 0; y < image.height; ++y, row += rgba->pitch) {
    std::copy_n(reinterpret_cast<const Pixel*>(row), image.width, &image.At(0, y));
  }
  return image;
}

template <class Save>
std::string Encode(const Image& image, Save save) {
  if (image.Empty()) return {};
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
      image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return surface && save(surface.get(), &stream) == 0 ? bytes : std::string();
}

// Weighted by opacity, so that clear pixels do not stain their neighbours.
Pixel Average(const Image& image, int left, int top, int right, int bottom) {
  engine::Vec4 sum(0);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel pixel = image.At(x, y);
      sum += engine::Vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / 255.f);
    }
  }
  if (sum.a == 0) return {};
  const int count = (right - left) * (bottom - top);
  return ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255 / count});
}

}  // namespace

Pixel ToPixel(engine::Color color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(engine::Clamp01(value) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image::Image(int width, int height, engine::Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, ToPixel(fill)) {}

std::optional<Image> DecodeImage(std::string_view bytes) {
  if (IsSanePng(bytes)) return ToImage(Own(IMG_LoadPNG_RW(Reading(bytes).get())));
  if (IsSaneJpeg(bytes)) return ToImage(Own(IMG_LoadJPG_RW(Reading(bytes).get())));
  return std::nullopt;
}

std::optional<Image> RasterizeSvg(std::string_view svg, int width, int height) {
  if (svg.empty()) return std::nullopt;
  return ToImage(Own(IMG_LoadSizedSVG_RW(Reading(svg).get(), std::min(width, kLargestImageSide),
                                         std::min(height, kLargestImageSide))));
}

std::string EncodePng(const Image& image) {
  return Encode(image,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string EncodeJpeg(const Image& image, int quality) {
  return Encode(image, [quality](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

Image Resized(const Image& image, int width, int height) {
  Image resized(width, height);
  if (image.Empty()) return resized;
  for (int y = 0; y < height; ++y) {
    const int top = y * image.height / height;
    const int bottom = std::max(top + 1, (y + 1) * image.height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * image.width / width;
      const int right = std::max(left + 1, (x + 1) * image.width / width);
      resized.At(x, y) = Average(image, left, top, right, bottom);
    }
  }
  return resized;
}

}  // namespace render
