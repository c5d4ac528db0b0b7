/*
 * Turns PNG, JPEG and SVG data into RGBA images, writes images out as PNG or JPEG, and scales
 * them. PNG and JPEG headers are checked before a decoder sees the data, and decoded surfaces pass
 * through CopyRows into an Image. An SVG is first tried in bands on several threads and falls back
 * to one piece. Failure to decode gives no image, and failure to encode gives an empty string.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <thread>

#include "base/text.h"

namespace render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// A failed SDL call may be passed in as it is: unique_ptr does not call its deleter on null.
Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// The stream reads `bytes` in place, so they must outlive it. Callers keep the stream as a
// temporary, which lasts until the loader has returned.
Stream Reading(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Bytes past the end read as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // The bytes 05 00 give 5 * 256 + 0 = 1280. The cast keeps bytes from 0x80 up from being
    // sign-extended.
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
  // After the 8 bytes of signature come the chunk's length (4), its name at 12, the width at 16
  // and the height at 20.
  return bytes.starts_with(kPngSignature) && BigEndian(bytes, 12, 4) == kHeaderChunk &&
         IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegSignature)) return false;
  // Walks from segment to segment until the one that holds the size. Past the end BigEndian gives
  // 0, which ends the loop, and each round moves at least one byte on.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // Baseline, extended and progressive frames; other kinds are refused.
    const bool is_frame = marker >= 0xC0 && marker <= 0xC2;
    // Leaves out 0xDA, the start of the scan, so a file whose frame has not come by then is
    // refused.
    const bool has_length = marker == 0xC4 || (marker >= 0xDB && marker <= 0xFE);
    // Behind the marker (2), the length (2) and the precision (1) comes the height, and then the
    // width.
    if (is_frame) return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    if (!has_length && marker != 0xFF) return false;
    // A length counts its own two bytes but not the marker's, so a length of 16 means a step of
    // 18. A marker of 0xFF is mere padding, passed one byte at a time.
    at += has_length ? 2 + BigEndian(bytes, at + 2, 2) : 1;
  }
  return false;
}

// Copies the top `count` rows of `decoded` into `image` from `first_row` down. False when it cannot
// be converted.
bool CopyRows(const Surface& decoded, Image& image, int first_row, int count) {
  // Stays null when the pixels already have the right layout, and they are then read from
  // `decoded` directly.
  Surface converted(nullptr, SDL_FreeSurface);
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return false;
  }
  const SDL_Surface& rgba = converted ? *converted : *decoded;
  const int width = std::min(rgba.w, image.width);
  // Clamped to both the surface and the image, so a surface of another size than expected is cut
  // rather than read or written out of bounds.
  const int rows = std::min({count, rgba.h, image.height - first_row});
  const auto* row = static_cast<const char*>(rgba.pixels);
  // Steps by pitch, since a surface's rows may be padded beyond their pixels.
  for (int y = 0; y < rows; ++y, row += rgba.pitch) {
    std::copy_n(reinterpret_cast<const Pixel*>(row), width, &image.At(0, first_row + y));
  }
  return true;
}

std::optional<Image> ToImage(const Surface& decoded) {
  // An SVG's size is first checked here. A null surface stands for a decoder that failed.
  if (!decoded || !IsSaneSize(decoded->w, decoded->h)) return std::nullopt;
  Image image(decoded->w, decoded->h);
  if (!CopyRows(decoded, image, 0, image.height)) return std::nullopt;
  return image;
}

template <class Save>
std::string Encode(const Image& image, Save save) {
  if (image.Empty()) return {};
  // The surface borrows the image's pixels without copying them; the cast is there because SDL
  // takes a mutable pointer.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
      image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  // A stream that can only be written to: its other callbacks stay null, so the saver must not
  // close it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    // A lambda that captures cannot become a C callback, so the string travels in the stream's
    // user data.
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
      // The fourth part adds up the plain opacities, as 255 * a / 255 = a. One opaque red pixel
      // beside a clear one sums to (255, 0, 0, 255): the colour divides to full red, and the
      // opacity to 255 / 255 / 2 = 0.5.
      sum += engine::Vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / 255.f);
    }
  }
  // With no opacity at all there is no colour to weigh, and the division below would be by zero.
  if (sum.a == 0) return {};
  const int count = (right - left) * (bottom - top);
  return ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255 / count});
}

std::optional<Image> RasterizeWhole(std::string_view svg, int width, int height) {
  return ToImage(Own(IMG_LoadSizedSVG_RW(Reading(svg).get(), width, height)));
}

std::optional<double> PlainNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number, so "12px" is refused. from_chars also accepts "inf" and
  // "nan", which isfinite turns away.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// The numbers of a list such as "0 0 1280 720" or "0,0,1280,720"; none when it holds anything else.
std::optional<std::vector<double>> PlainNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string_view item : base::Split(text, ' ')) {
    for (const std::string_view part : base::Split(item, ',')) {
      // A separator such as ", " leaves an empty part between its comma and its space.
      if (part.empty()) continue;
      const auto number = PlainNumber(part);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
  }
  return numbers;
}

// The size and view box of an <svg> tag, through which a large picture is rasterised in bands of
// rows, all at once on several threads; a whole picture at the size of the screen would stop the
// game for several frames. Only a picture that looks the same cut into bands has one: its lengths
// are in pixels, none in percent of the view, and its view box has the shape of its size.
class SvgFrame {
 public:
  // Reads the first <svg> tag, or gives none when cutting it into bands might change the look. The
  // frame keeps positions in `svg`, so RasterizeInBands must be given the same text.
  static std::optional<SvgFrame> Of(std::string_view svg) {
    if (svg.find('%') != std::string_view::npos) return std::nullopt;
    SvgFrame frame;
    frame.tag_begin_ = svg.find("<svg");
    frame.tag_end_ = svg.find('>', frame.tag_begin_);
    // Covers a missing "<svg" as well, since a search that starts at npos finds nothing.
    if (frame.tag_end_ == std::string_view::npos) return std::nullopt;
    std::string tag(svg.substr(frame.tag_begin_, frame.tag_end_ - frame.tag_begin_));
    if (tag.find("preserveAspectRatio") != std::string::npos) return std::nullopt;
    // Takes the attribute out of the tag.
    const auto take = [&tag](std::string_view name) -> std::optional<std::string> {
      // The leading space keeps "width" from matching the end of "stroke-width".
      const std::string opening = fmt::format(" {}=\"", name);
      const std::size_t at = tag.find(opening);
      const std::size_t end = at == std::string::npos ? at : tag.find('"', at + opening.size());
      if (end == std::string::npos) return std::nullopt;
      std::string value = tag.substr(at + opening.size(), end - at - opening.size());
      // Band writes its own size and view box, and an attribute given twice would make the tag
      // malformed.
      tag.erase(at, end + 1 - at);
      return value;
    };
    const auto width = take("width");
    const auto height = take("height");
    const auto view = take("viewBox");
    const auto size_x = width ? PlainNumber(*width) : std::nullopt;
    const auto size_y = height ? PlainNumber(*height) : std::nullopt;
    const auto box = view ? PlainNumbers(*view) : std::nullopt;
    if (!size_x || !size_y || !box || box->size() != 4) return std::nullopt;
    const auto [left, top, view_x, view_y] = std::array{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    if (!(*size_x > 0 && *size_y > 0 && view_x > 0 && view_y > 0)) return std::nullopt;
    constexpr double kLikeness = 1e-4;
    // A 1280 by 720 picture with a 640 by 360 view box gives exactly 1 and passes; a square view
    // box in a 200 by 100 picture gives 0.5 and is refused.
    if (std::abs(view_x / view_y * *size_y / *size_x - 1) > kLikeness) return std::nullopt;
    frame.rest_of_tag_ = tag.substr(std::string_view("<svg").size());
    frame.size_ = {*size_x, *size_y};
    frame.view_origin_ = {left, top};
    frame.view_size_ = {view_x, view_y};
    return frame;
  }

  // None when the picture is small enough to rasterise whole.
  std::optional<Image> RasterizeInBands(std::string_view svg, int width, int height) const {
    constexpr int kFewestPixels = 256 * 256;
    constexpr int kFewestRows = 64;
    constexpr int kMostBands = 8;
    // As the rasteriser scales the picture into the width and height asked for.
    const float natural_x = static_cast<float>(size_.x);
    const float natural_y = static_cast<float>(size_.y);
    // With both sides given, the picture fits inside them; with one, the other follows; with
    // neither, it keeps its own size. A 1280 by 720 picture asked for at width 640 and height 0
    // has a scale of 0.5 and becomes 640 by 360.
    float scale = 1;
    if (width > 0 && height > 0) {
      scale = std::min(width / natural_x, height / natural_y);
    } else if (width > 0 || height > 0) {
      scale = width > 0 ? width / natural_x : height / natural_y;
    }
    const int columns = static_cast<int>(std::ceil(natural_x * scale));
    const int rows = static_cast<int>(std::ceil(natural_y * scale));
    // 360 rows allow 360 / 64 = 5 bands, given as many threads. hardware_concurrency may return 0
    // when it does not know, which means no bands.
    const int bands = std::min(
        {kMostBands, rows / kFewestRows, static_cast<int>(std::thread::hardware_concurrency())});
    if (columns * rows < kFewestPixels || bands < 2) return std::nullopt;

    // Each band is written straight into its rows of the picture.
    Image image(columns, rows);
    // Of char and not bool: vector<bool> packs its items into shared bytes, which threads could
    // not write at the same time without a race.
    std::vector<char> done(bands, false);
    {
      // The block's end destroys the threads and so joins them, before `done` and `image` are read
      // below.
      std::vector<std::jthread> workers;
      for (int band = 0; band < bands; ++band) {
        workers.emplace_back([&, band] {
          // Each band ends where the next begins, even when the rows do not divide evenly: 200
          // rows in 3 bands start at 0, 66 and 133.
          const int first = rows * band / bands;
          const int count = rows * (band + 1) / bands - first;
          // An exception that left the thread's function would end the program.
          try {
            // Dividing by the scale turns rows of the result back into pixels of the picture's own
            // size, which Band expects.
            const Surface part = Own(IMG_LoadSizedSVG_RW(
                Reading(Band(svg, first / scale, count / scale)).get(), columns, count));
            // Another width would mean another scale, and the band would not line up with its
            // neighbours. Rounding may add a row at the bottom, which CopyRows leaves out.
            done[band] = part && part->w == columns && part->h >= count &&
                         CopyRows(part, image, first, count);
          } catch (const std::exception&) {
            // A band that is not done has the picture rasterised in one piece.
          }
        });
      }
    }
    if (std::ranges::count(done, false) > 0) return std::nullopt;
    return image;
  }

 private:
  // The rows from `top` down, `height` high, in pixels of the picture's own size.
  std::string Band(std::string_view svg, double top, double height) const {
    const double view_per_pixel = view_size_.y / size_.y;
    // Rebuilds the document around a narrower tag. With a size of 1280 by 720 and a view box of "0
    // 0 640 360", a top and height of 144 give the view box "0 72 640 72". The text from tag_end_
    // on starts with the tag's own closing bracket.
    return fmt::format(R"({}<svg width="{}" height="{}" viewBox="{} {} {} {}"{}{})",
                       svg.substr(0, tag_begin_), size_.x, height, view_origin_.x,
                       view_origin_.y + top * view_per_pixel, view_size_.x, height * view_per_pixel,
                       rest_of_tag_, svg.substr(tag_end_));
  }

  std::size_t tag_begin_ = 0;
  std::size_t tag_end_ = 0;
  std::string rest_of_tag_;
  glm::dvec2 size_{0};
  glm::dvec2 view_origin_{0};
  glm::dvec2 view_size_{0};
};

}  // namespace

Pixel ToPixel(engine::Color color) {
  const auto byte = [](float value) {
    // Adding 0.5 rounds to the nearest value, as the cast alone would cut off: 0.5 becomes 128.
    // Clamping first keeps the result within a byte.
    return static_cast<std::uint8_t>(engine::Clamp01(value) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The pixel count uses the clamped members through `this`, not the parameters of the same name, so
// a negative side gives an empty image. It is widened before multiplying, lest the product
// overflow an int.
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
  // Only the upper end is limited; 0 passes through and leaves that side to be worked out from the
  // picture.
  width = std::min(width, kLargestImageSide);
  height = std::min(height, kLargestImageSide);
  if (const auto frame = SvgFrame::Of(svg)) {
    if (auto banded = frame->RasterizeInBands(svg, width, height)) return banded;
  }
  return RasterizeWhole(svg, width, height);
}

std::string EncodePng(const Image& image) {
  // The closing 0 tells SDL_image not to close the stream, which lives on Encode's stack.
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
  // There is nothing to average, so the result keeps the fill it was created with.
  if (image.Empty()) return resized;
  for (int y = 0; y < height; ++y) {
    const int top = y * image.height / height;
    // Each result pixel averages a box of the source: 5 rows shrunk to 2 use rows 0 to 1 and 2 to
    // 4. When enlarging, the box would be empty, so it holds at least one row; 2 rows grown to 4
    // use rows 0, 0, 1 and 1. Columns work alike.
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
