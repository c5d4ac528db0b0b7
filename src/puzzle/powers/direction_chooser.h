// The small dial above a cube on which the player picks a direction, in play and in the editor.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "puzzle/board/cube.h"

namespace puzzle {

// At most one is open.
class DirectionChooser {
 public:
  // What a tap on the dial chose.
  struct Choice {
    engine::Handle<engine::Node> cube;
    CubeKind kind;
    std::optional<Direction> direction;  // Nothing for "Cancel".
  };

  // For a start, an arrow, a slider or a directional jumper. An open dial moves to `cube`.
  void Open(engine::Node& cube, CubeKind kind, float size = 1);
  void Close();
  bool IsOpen() const { return static_cast<bool>(dial_); }
  // The part of the open dial that chooses `direction`.
  engine::Node& PartFor(Direction direction) const { return dial_->Child(base::NameOf(direction)); }

  // If `hit` is a part of the open dial, closes it and tells what was chosen.
  std::optional<Choice> Choose(const engine::Node& hit);

 private:
  engine::Handle<engine::Node> dial_;
  engine::Handle<engine::Node> cube_;
  CubeKind kind_ = CubeKind::Arrow;
};

}  // namespace puzzle
