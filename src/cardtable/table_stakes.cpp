/*
 * Turns a level's stakes into texts for display: the boot, the highest bet and the pot limit go
 * through the hub's chip format, while the blinds pass through as they came.
 */
#include "cardtable/table_stakes.h"

#include "base/numbers.h"
#include "cardtable/table_model.h"

namespace cardtable {

TableStakes StakesOf(const records::VonskGameLevelStruct& level) {
  const auto chips = [](const std::optional<std::string>& text) {
    const auto amount = base::ParseInt64(text.value_or(""));
    return amount ? TableHub().getChipsInFormat(*amount) : text.value_or("");
  };
  return {.boot = chips(level.m_bootVal),
          .max_chaal = chips(level.m_maxBet),
          .blinds = level.m_numBlinds.value_or(""),
          .pot_limit = chips(level.m_potlimit)};
}

}  // namespace cardtable
