#pragma once

#include <string>

#include "engine/scene/time.h"

namespace audio {

// A sound by name ("tap" is assets/sounds/tap.wav) or by its full path. It is read when first
// needed; a missing or damaged file is logged once, and is a silence of no length.
struct Clip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Clip&) const = default;

  std::string Path() const;
  engine::Seconds Length() const;
};

}  // namespace audio
