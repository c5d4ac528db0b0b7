// A short run for each kind of player. scripts/monkey makes long ones.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace {

class Monkey : public testing::TestWithParam<unsigned> {};

TEST_P(Monkey, BreaksNothingAndFindsItsWayBack) {
  const monkey::Outcome outcome = monkey::Play({.seed = GetParam(), .actions = 600});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_GT(outcome.things_touched, 30);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Values(1, 2, 3));

}  // namespace
