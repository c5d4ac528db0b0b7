#pragma once

#include <functional>

namespace shell {

// Takes the player's answer to a dialog. May be empty.
using MessageBoxReturnDelegate = std::function<void(bool answer)>;

}  // namespace shell
