// Class-level state that lasts for one run of the game. Tests start the game many times in one
// process, and each start must find it fresh:
//
//   static inline int& currentWorld = base::RunState(0);
#pragma once

#include <functional>
#include <memory>

namespace base {

namespace detail {
void AddRunStateReset(std::function<void()> reset);
}

// A variable that ResetRunState puts back to `initial`. Call it only to initialise a static.
template <class T>
T& RunState(T initial = {}) {
  auto value = std::make_shared<T>(initial);
  detail::AddRunStateReset([value, initial] { *value = initial; });
  return *value;
}

void ResetRunState();

}  // namespace base
