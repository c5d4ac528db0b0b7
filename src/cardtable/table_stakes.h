// What a table level asks of those who sit at it, written as the table's screens show chips.
#pragma once

#include <string>

#include "records/card_table/lobby.h"

namespace cardtable {

// Empty where the table has not told.
struct TableStakes {
  std::string boot, max_chaal, blinds, pot_limit;
};

// Amounts read as the pot does; a text that is no number stays as the server wrote it.
TableStakes StakesOf(const records::VonskGameLevelStruct& level);

}  // namespace cardtable
