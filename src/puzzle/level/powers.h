// The powers that a player places on the board.
#pragma once

#include "base/enum_names.h"

namespace puzzle {

// In the order of a question string's counts. PortalR has a count there but is never placed.
enum class Powers { Arrow, Portal, PortalR, Slider, Jumper, Jumper2, JumperD };

constexpr auto NamesOf(Powers) {
  using enum Powers;
  return std::to_array<base::Named<Powers>>({{Arrow, "Arrow"},
                                             {Portal, "Portal"},
                                             {PortalR, "PortalR"},
                                             {Slider, "Slider"},
                                             {Jumper, "Jumper"},
                                             {Jumper2, "Jumper2"},
                                             {JumperD, "JumperD"}});
}

inline constexpr std::array kAllPowers{Powers::Arrow,  Powers::Portal, Powers::PortalR,
                                       Powers::Slider, Powers::Jumper, Powers::Jumper2,
                                       Powers::JumperD};

// Whether the player gives the power a direction when placing it.
constexpr bool IsDirected(Powers power) {
  return power == Powers::Arrow || power == Powers::Slider || power == Powers::JumperD;
}

// One T for each power.
template <class T>
struct PerPower {
  constexpr T& operator[](Powers power) { return values[static_cast<std::size_t>(power)]; }
  constexpr const T& operator[](Powers power) const {
    return values[static_cast<std::size_t>(power)];
  }
  bool operator==(const PerPower&) const = default;

  std::array<T, kAllPowers.size()> values{};
};

// Portals are counted by their ends, two to a pair.
using PowerCounts = PerPower<int>;

}  // namespace puzzle
