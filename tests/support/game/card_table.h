// A card table as the server would describe it, for whoever opens the table scene by hand: the
// tests, the gallery and the monkey. No screen of the game opens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/card_table/table.h"
#include "support/game/game_driver.h"

namespace support {

inline constexpr char kCardTableId[] = "table-1@tables.game.example";

struct Sitter {
  int seat;
  std::string node;  // At game.example.
  std::string name;
  std::string money = "1000";
};

// Opens the table scene, with no table yet.
void OpenTableScene(GameDriver& game);
// The server's snapshot of a table of `seats`, with me at `mine` (0: watching) and the others.
records::VonskGameTableInfoStruct CardTableSnapshot(int seats, int mine,
                                                    const std::vector<Sitter>& others = {},
                                                    std::int64_t timeout = 0,
                                                    const std::string& table_id = kCardTableId);
// That snapshot, handed to the table hub, and a second of play.
void OpenCardTable(GameDriver& game, int seats, int mine, const std::vector<Sitter>& others = {},
                   std::int64_t timeout = 0, const std::string& table_id = kCardTableId);
// The server's word that someone sat down.
void JoinCardTable(const Sitter& sitter);
// The server's word that I sat down at that seat.
void JoinCardTableMyself(int seat, const std::string& table_id = kCardTableId);

}  // namespace support
