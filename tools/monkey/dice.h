#pragma once

#include <random>
#include <ranges>

#include "engine/scene/math.h"

namespace monkey {

// Chance from a seed, apart from the game's own.
class Dice {
 public:
  explicit Dice(unsigned seed) : numbers_(seed) {}

  // From 0 up to, but not including, `count`.
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(numbers_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(numbers_);
  }
  bool OneIn(int count) { return Below(count) == 0; }
  engine::Vec2 PointIn(engine::Vec2 size) { return {Between(0, size.x), Between(0, size.y)}; }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(std::ssize(choices))];
  }

  // One of `choices`, each as often as its `weight` says.
  template <std::ranges::random_access_range Choices, class Weight>
  auto Weighted(Choices& choices, Weight weight) {
    auto weights = choices | std::views::transform(weight);
    return std::begin(choices) +
           std::discrete_distribution<int>(weights.begin(), weights.end())(numbers_);
  }

 private:
  std::mt19937 numbers_;
};

}  // namespace monkey
