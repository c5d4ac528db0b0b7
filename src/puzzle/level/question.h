// The level being played. Enabling it is the way into play: it reads the level that the menu chose
// and has the board built.
#pragma once

#include <vector>

#include "base/run_state.h"
#include "engine/scene/node.h"
#include "puzzle/level/level.h"

namespace puzzle {

class Question : public engine::Component {
 public:
  // Both count from 0. While the play half is shown they name a level of the level set.
  static inline int& currentWorld = base::RunState(0);
  static inline int& currentLevel = base::RunState(0);

  // Reads `currentLevel` of `currentWorld` from the level set.
  void AddDefaultPuzzle();
  // Reads the level that a list or a challenge handed over.
  void AddTempPuzzle();
  // Makes `level` the current one, and its world `currentWorld`. Nothing stands for a level that
  // did not read.
  void AssignTempPuzzle(const std::optional<Level>& level);

  // False when the level last asked for did not read; Current is then the one before it.
  bool HasLevel() const { return has_level_; }
  const Level& Current() const { return current_; }

  const Grid& GetCurrentPattern() const { return current_.grid; }
  int GetCurrentStartIndexI() const { return current_.start.row; }
  int GetCurrentStartIndexJ() const { return current_.start.column; }
  int GetCurrentEndIndexI() const { return current_.home.row; }
  int GetCurrentEndIndexJ() const { return current_.home.column; }
  Direction GetCurrentStartDirection() const { return current_.start_direction; }
  int GetCurrentArrows() const { return current_.stock[Powers::Arrow]; }
  int GetCurrentPortals() const { return current_.stock[Powers::Portal]; }
  int GetCurrentPortalsR() const { return current_.stock[Powers::PortalR]; }
  int GetCurrentSliders() const { return current_.stock[Powers::Slider]; }
  int GetCurrentJumpers() const { return current_.stock[Powers::Jumper]; }
  int GetCurrentJumpers2() const { return current_.stock[Powers::Jumper2]; }
  int GetCurrentJumpersD() const { return current_.stock[Powers::JumperD]; }

  // The levels of the local question file, by world.
  void AddQuestionToList(const Level& level) { catalogue_.at(level.world).push_back(level); }
  const std::vector<Level>& Catalogue(int world) const { return catalogue_.at(world); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::array<std::vector<Level>, kWorldCount> catalogue_;
  Level current_;
  bool has_level_ = false;
};

}  // namespace puzzle
