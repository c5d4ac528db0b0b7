/*
 * Saves a tour's pictures under its prefix, moves maps by touch, and keeps the list of tours,
 * which fills itself as Tour objects are constructed.
 */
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

void Visit::Swipe(float part) {
  constexpr int kSteps = 10;
  constexpr float kHeight = 0.78f;  // Above the level buttons.
  // The finger crosses the middle of the screen: a part of -0.34 goes from 0.67 of the width to
  // 0.33.
  const auto point = [part](float done) {
    return engine::ScreenSize() * engine::Vec2(0.5f + part * (done - 0.5f), kHeight);
  };
  Press(point(0));
  for (int step = 1; step <= kSteps; ++step) MoveTo(point(static_cast<float>(step) / kSteps));
  RunFor(0.4s);
  Release();
}

Tour::Tour(std::string name, support::GameSetup setup, std::function<void(Visit&)> walk)
    : name(std::move(name)), setup(std::move(setup)), walk(std::move(walk)) {
  All().push_back(this);
}

std::vector<const Tour*>& Tour::All() {
  // Created on first use, so tours in other files can register in whatever order their globals are
  // constructed.
  static std::vector<const Tour*> all;
  return all;
}

}  // namespace gallery
