// Enumerations that are stored, sent or shown by member name. Give one its names by declaring,
// in its own namespace:
//
//   constexpr auto NamesOf(Gender) {
//     return std::to_array<base::Named<Gender>>({{Gender::MALE, "MALE"}, ...});
//   }
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/text.h"

namespace base {

template <class Enum>
struct Named {
  Enum value;
  std::string_view name;
};

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
  for (const auto& member : NamesOf(Enum{})) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& member : NamesOf(Enum{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

template <class Enum>
std::optional<Enum> ParseEnumIgnoreCase(std::string_view name) {
  for (const auto& member : NamesOf(Enum{})) {
    if (EqualsIgnoreCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

}  // namespace base
