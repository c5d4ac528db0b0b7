#include "records/card_table/lobby.h"

#include <array>
#include <utility>

#include "base/text.h"

namespace records {

bool SelectedVariation::isVariationSelected() const {
  return m_variationName && base::ToLower(*m_variationName) != "undefined";
}

VonskGameButtonsOrderStruct::ButtonType VonskGameButtonsOrderStruct::getButtonType(
    std::string_view name) {
  using enum ButtonType;
  static constexpr std::array<std::pair<std::string_view, ButtonType>, 6> kNames{{
      {"special", SPECIAL_TOURNY},
      {"gifts", GIFTS},
      {"winner", WINNER},
      {"tournament", TOURNY},
      {"public", PUBLIC},
      {"private", PRIVATE},
  }};
  const std::string lower = base::ToLower(name);
  for (const auto& [word, type] : kNames) {
    if (word == lower) return type;
  }
  return PUBLIC;
}

}  // namespace records
