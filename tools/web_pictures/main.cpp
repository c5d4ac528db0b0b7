// The game takes only PNG and JPEG from a server, so the local server's pictures are drawn as SVG
// and served as PNG. Run this after changing one: it writes each PNG anew, beside its SVG.
#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "engine/render/image.h"

int main() {
  constexpr int kSide = 192;
  const std::string folder = base::AssetPath("server/web");
  for (std::filesystem::path path : std::filesystem::recursive_directory_iterator(folder)) {
    if (path.extension() != ".svg") continue;
    const auto image = render::RasterizeSvg(base::ReadFile(path).value_or(""), kSide, kSide);
    if (!image) {
      fmt::print(stderr, "{} cannot be drawn\n", path.string());
      return 1;
    }
    base::ReplaceFile(path.replace_extension(".png"), render::EncodePng(*image));
  }
  return 0;
}
