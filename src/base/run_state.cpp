/*
 * Keeps one process-wide list of reset functions, which ResetRunState calls in the order they were
 * added.
 */
#include "base/run_state.h"

#include <vector>

namespace base {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so static initialisers in other files can register at any time.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void detail::AddRunStateReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace base
