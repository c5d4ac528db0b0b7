// The signed-in player's progress as the device has stored it, which is what the maps go by.
// With nobody signed in there is none.
#pragma once

#include <optional>

#include "records/progress.h"

namespace shell {

// The highest solved level: -1 in a world that is merely open, and nothing in a locked one.
std::optional<int> StoredLevel(int world);
records::ProgressList StoredProgress();

}  // namespace shell
