#include "engine/audio/clip.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "base/files.h"
#include "base/log.h"

namespace audio {
namespace {

// Reads only the headers: the music is megabytes long, and may never be played.
std::optional<float> WavSeconds(const std::string& path) {
  constexpr int kFirstChunk = 12;
  constexpr int kByteRateInFormat = 8;
  std::ifstream file(path, std::ios::binary);
  const auto read_number = [&file] {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= (file.get() & 0xFFu) << shift;
    return number;
  };

  std::uint32_t bytes_a_second = 0;
  std::string kind(4, ' ');
  for (file.seekg(kFirstChunk); file.read(kind.data(), 4);) {
    const std::uint32_t size = read_number();
    const std::streamoff body = file.tellg();
    if (kind == "data" && bytes_a_second > 0) return static_cast<float>(size) / bytes_a_second;
    if (kind == "fmt " && file.seekg(body + kByteRateInFormat)) bytes_a_second = read_number();
    file.seekg(body + size + size % 2);
  }
  return std::nullopt;
}

}  // namespace

std::string Clip::Path() const { return base::AssetPath("sounds/" + name + ".wav"); }

engine::Seconds Clip::Length() const {
  static std::map<std::string, float> lengths;
  const auto [entry, is_new] = lengths.try_emplace(name);
  if (is_new && *this) {
    const auto seconds = WavSeconds(Path());
    if (!seconds) base::LogWarning("The sound {} is missing or damaged", name);
    entry->second = seconds.value_or(0);
  }
  return engine::Seconds(entry->second);
}

}  // namespace audio
