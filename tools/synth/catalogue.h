// Every sound of the game, by the name of its file.
#pragma once

#include "synth/mix.h"

namespace synth {

struct Recipe {
  std::string name;
  double loudness = 0;  // See Mix::Loudness.
  std::function<Mix()> compose;

  Mix Make() const { return compose().Level(loudness); }
};

std::vector<Recipe> Music();
std::vector<Recipe> CommonEffects();
// Each in three flavours, such as "walk_1" to "walk_3".
std::vector<Recipe> WorldEffects();

// All of the above.
std::vector<Recipe> Catalogue();

}  // namespace synth
