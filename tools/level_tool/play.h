// Plays levels with the game's own board, placement and hero, but with no window and no screen.
#pragma once

#include <string_view>

#include "engine/scene/stage.h"
#include "puzzle/hero/player_controller.h"

namespace level_tool {

class PlayTable {
 public:
  // The shorter the frame, the closer to a real run and the slower.
  explicit PlayTable(puzzle::PlayerSpeed speed = puzzle::PlayerSpeed::SPEED2X,
                     engine::Seconds frame = 0.25s);

  // "win", "fall", "explode", "loop" or, for a question that does not read, "invalid".
  std::string_view Play(std::string_view question, std::string_view answer);

 private:
  std::string_view Run();

  engine::Stage stage_;
  engine::Seconds frame_;
  engine::Handle<engine::Node> board_;
  engine::Handle<puzzle::PlayerController> hero_;
};

// Reads lines of "QUESTION ANSWER" and prints a word for each.
int Play();

}  // namespace level_tool
