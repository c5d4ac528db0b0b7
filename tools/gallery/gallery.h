// A tour walks through one part of the game and takes a picture of each screen:
//
//   const gallery::Tour kStore("store", {}, [](gallery::Visit& game) {
//     game.Tap("Gems");
//     game.Shot("gems");  // store-gems.png
//   });
#pragma once

#include "support/game/game_driver.h"

namespace gallery {

class Visit : public support::GameDriver {
 public:
  Visit(support::GameSetup setup, std::string prefix)
      : GameDriver(std::move(setup)), prefix_(std::move(prefix)) {}

  // Lets `settle` pass, saves the picture, and reports any text that does not fit.
  void Shot(const std::string& name, engine::Seconds settle = 0.8s);

  // Slides a map sideways by a part of the screen's width, and lets go of it at rest.
  void Swipe(float part);

 private:
  std::string prefix_;
};

// Players' names as they come from anywhere: Arabic and Hebrew, which read from right to left, an
// accent typed as a mark of its own, Chinese, and a script that no font of the game has.
struct FarName {
  const char* name;
  const char* picture;
};
inline constexpr FarName kFarNames[] = {{"يوسف حداد", "owl"},
                                        {"נועה כהן", "panda"},
                                        {"Zoe\u0301 Mare\u0301chal", "penguin"},
                                        {"王小明", "bear"},
                                        {"प्रिया शर्मा", "frog"}};

struct Tour {
  Tour(std::string name, support::GameSetup setup, std::function<void(Visit&)> walk);

  static std::vector<const Tour*>& All();

  std::string name;
  support::GameSetup setup;
  std::function<void(Visit&)> walk;
};

}  // namespace gallery
