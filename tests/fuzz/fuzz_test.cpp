// A short, repeatable run of what scripts/fuzz does at length.
#include <gtest/gtest.h>

#include <random>

#include "fuzz/target.h"

namespace fuzz {

void PrintTo(const Target* target, std::ostream* out) { *out << target->name; }

namespace {

class Fuzz : public testing::TestWithParam<const Target*> {
 protected:
  std::size_t Below(std::size_t limit) { return random_() % limit; }

  // Overwrites a byte, or puts a piece of any seed in the place of a few.
  void Mutate(std::string& input) {
    constexpr std::size_t kLongestPiece = 24;
    const std::size_t at = Below(input.size() + 1);
    const std::string& other = seeds[Below(seeds.size())];
    if (Below(3) == 0) {
      input.replace(at, 1, 1, static_cast<char>(random_()));
    } else {
      const std::size_t removed = Below(4);
      const std::size_t from = Below(other.size());
      input.replace(at, removed, other, from, Below(kLongestPiece));
    }
  }

  void Run(const std::string& input) {
    ASSERT_NO_THROW(GetParam()->run(input)) << testing::PrintToString(input);
  }

  const Inputs seeds = GetParam()->seeds();

 private:
  std::mt19937 random_{1};
};

TEST_P(Fuzz, SeedsAndTheirMutationsBreakNoRule) {
  constexpr std::size_t kMutations = 400;
  for (const std::string& seed : seeds) Run(seed);
  for (std::size_t i = 0; i < kMutations && !HasFailure(); ++i) {
    std::string input = seeds[i % seeds.size()];
    for (std::size_t changes = 1 + Below(3); changes > 0; --changes) Mutate(input);
    Run(input);
  }
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(kTargets));

}  // namespace
}  // namespace fuzz
