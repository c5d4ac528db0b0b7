#pragma once

#include "base/enum_names.h"

namespace records {

// How a player signs in.
enum class LoginType { GUEST, GOOGLE, FACEBOOK };

constexpr auto NamesOf(LoginType) {
  using enum LoginType;
  return std::to_array<base::Named<LoginType>>(
      {{GUEST, "GUEST"}, {GOOGLE, "GOOGLE"}, {FACEBOOK, "FACEBOOK"}});
}

}  // namespace records
