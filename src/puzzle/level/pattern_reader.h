// Reads question strings into the Question beside it.
#pragma once

#include <string_view>

#include "base/run_state.h"
#include "engine/scene/node.h"

namespace puzzle {

class PatternReader : public engine::Component {
 public:
  void LoadTempPuzzle(std::string_view question);
  // Adds every level of the local question file to the catalogue, unless the file has as many as
  // when it was last read.
  void LoadPuzzles();

 private:
  static inline int& oldNumOfPuzzles = base::RunState(0);
};

}  // namespace puzzle
