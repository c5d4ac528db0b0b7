#include "gallery/gallery.h"

#include <fmt/core.h>

#include "support/game/screen.h"

namespace gallery {

void Visit::Shot(const std::string& name, engine::Seconds settle) {
  RunFor(settle);
  const std::string path = prefix_ + name + ".png";
  SavePng(path);
  fmt::print("{}\n", path);
  for (const std::string& text : support::CutTexts()) {
    fmt::print("  does not fit: {}\n", text);
  }
}

Tour::Tour(std::string name, support::GameSetup setup, std::function<void(Visit&)> walk)
    : name(std::move(name)), setup(std::move(setup)), walk(std::move(walk)) {
  All().push_back(this);
}

std::vector<const Tour*>& Tour::All() {
  static std::vector<const Tour*> all;
  return all;
}

}  // namespace gallery
