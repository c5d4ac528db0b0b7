/*
 * Each thread draws from its own generator, so no lock is needed and SeedRandom reaches only the
 * calling thread.
 */
#include "base/random.h"

#include <random>

namespace base {
namespace {

std::mt19937& Generator() {
  thread_local std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

int RandomInt(int low, int high) {
  // The distribution includes both ends, so (0, 6) draws 0 to 5.
  return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Generator());
}

float RandomFloat(float low, float high) {
  return low + (high - low) * std::uniform_real_distribution<float>()(Generator());
}

void SeedRandom(unsigned seed) { Generator().seed(seed); }

}  // namespace base
