#pragma once

#include "engine/scene/node.h"

namespace art {

inline constexpr engine::Seconds kConfettiTime{3.5f};

// A shower of paper over the whole of `parent`, whenever the node is shown. It takes no touches.
engine::Node& Confetti(engine::Node& parent);

}  // namespace art
