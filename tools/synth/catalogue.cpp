/*
 * Joins the recipes for music, common effects and world effects, in that order.
 */
#include "synth/catalogue.h"

namespace synth {

std::vector<Recipe> Catalogue() {
  std::vector<Recipe> all;
  for (const auto& part : {Music(), CommonEffects(), WorldEffects()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace synth
