#pragma once

#include <string_view>

#include "base/enum_names.h"

namespace records {

enum class Gender { Unknown, Male, Female };

constexpr auto NamesOf(Gender) {
  using enum Gender;
  return std::to_array<base::Named<Gender>>(
      {{Unknown, "Unknown"}, {Male, "Male"}, {Female, "Female"}});
}

struct GenderParser {
  // Reads "male", "m", "female" and "f", in any case.
  static Gender GetGenderFromString(std::string_view text);
};

}  // namespace records
