// What a usage event carries: keys and values, in the order they are reported.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shell {

using TextParameters = std::vector<std::pair<std::string, std::string>>;
using NumberParameters = std::vector<std::pair<std::string, int>>;

inline std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace shell
