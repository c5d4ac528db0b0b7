// For failures that the game expects and lives with: a full disk, a damaged file or database.
#pragma once

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "base/log.h"

namespace state {

// What `work` returns, or true when it returns nothing. If it throws, that is logged behind
// `failure` and the answer is the empty one: false, null, no items.
template <class Work>
auto Attempt(std::string_view failure, Work&& work) {
  constexpr bool kReturnsNothing = std::is_void_v<std::invoke_result_t<Work>>;
  using Result = std::conditional_t<kReturnsNothing, bool, std::invoke_result_t<Work>>;
  try {
    if constexpr (kReturnsNothing) {
      work();
      return true;
    } else {
      return work();
    }
  } catch (const std::runtime_error& error) {
    base::LogError("{}: {}", failure, error.what());
    return Result{};
  }
}

}  // namespace state
