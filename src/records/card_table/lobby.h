// What the lobby offers: game variations, stake levels, the order of its buttons and
// tournament notices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

struct Variation {
  std::optional<std::string> m_variationDescription;
  std::optional<std::string> m_variationName;
};

// The variation chosen for a table. The wild card counts only for "joker".
struct SelectedVariation {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_variationName;
  std::optional<std::string> m_wildCard;

  SelectedVariation copy() const { return *this; }
  // A name other than "undefined", in any case.
  bool isVariationSelected() const;
};

// A dealer must choose the variation.
struct ChooseVariationStruct {
  std::optional<std::string> m_tableId;
  std::optional<std::string> m_dealerId;
  int64_t m_timeout = 0;
};

// One stake level offered for private tables.
struct VonskGameLevelStruct {
  std::optional<std::string> m_bootVal;
  std::optional<std::string> m_numBlinds;
  std::optional<std::string> m_maxBet;
  std::optional<std::string> m_potlimit;
  std::optional<std::string> usercanjoin;  // Whether the player may use it.
};

// One lobby button of the order the server sends.
struct VonskGameButtonsOrderStruct {
  enum class ButtonType : int {
    SPECIAL_TOURNY = 0,
    GIFTS = 1,
    WINNER = 2,
    TOURNY = 3,
    PUBLIC = 4,
    PRIVATE = 5
  };

  ButtonType buttonType = ButtonType::SPECIAL_TOURNY;
  int buttonIndex = 0;  // Its place.
  std::optional<std::string> claimUrl;

  // By its name in any case; a name it does not know is a public table's button.
  static ButtonType getButtonType(std::string_view name);
};

// A tournament notice for a table.
struct TournamentInfoStruct {
  std::optional<std::string> m_tableId;  // The push's full sender, resource and all.
  std::optional<std::string> m_bootValue;
  std::optional<std::string> m_max_blinds;
  std::optional<std::string> m_max_chaal;
  std::optional<std::string> m_pot_limit;
  std::optional<std::string> m_message;
  int64_t m_delay = 0;    // Milliseconds, as pushed.
  int64_t m_timeout = 0;  // Absolute: when the delay runs out.
};

}  // namespace records
