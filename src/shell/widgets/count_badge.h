#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/label.h"

namespace shell {

// Writes how many things wait for the player into a badge, which is hidden when none do.
inline void ShowCount(ui::Label& badge, std::ptrdiff_t count) {
  constexpr int kMany = 99;
  badge.SetText(count < kMany ? std::to_string(count) : "99+");
  badge.SetVisible(count > 0);
}

}  // namespace shell
