/*
 * Finds the file behind a clip's name and remembers each name's length, so that a file is opened
 * for it once.
 */
#include "engine/audio/clip.h"

#include <map>

#include "base/files.h"
#include "base/log.h"
#include "engine/audio/wav_file.h"

namespace audio {

std::string Clip::Path() const {
  return name.starts_with('/') ? name : base::AssetPath("sounds/" + name + ".wav");
}

engine::Seconds Clip::Length() const {
  static std::map<std::string, float> lengths;
  const auto [entry, is_new] = lengths.try_emplace(name);
  // An unnamed clip opens no file and keeps the 0 that try_emplace put in.
  if (is_new && *this) {
    const WavFile file(Path());
    if (!file) base::LogWarning("The sound {} is missing or damaged", name);
    entry->second = file.Seconds();
  }
  return engine::Seconds(entry->second);
}

}  // namespace audio
