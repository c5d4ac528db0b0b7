/*
 * Builds the records a server would send about a card table and hands them straight to the table
 * hub, with no network between. The scene is opened first, then a snapshot sets the table, and
 * seat updates add players to it one at a time. Snapshot and updates make their seats the same
 * way, so a player looks alike however he arrived.
 */
#include "support/game/card_table.h"

#include "cardtable/table_model.h"
#include "cardtable/view_controller.h"
#include "engine/scene/scenes.h"
#include "hub/main_app.h"
#include "scenes/cardtable/table_scene.h"

namespace support {
namespace {

// Only seat, jid, name and money differ between players; state, level and event are the same for
// everyone.
records::SeatInfoStruct SeatOf(const Sitter& sitter, const std::string& jid) {
  records::SeatInfoStruct seat;
  seat.m_index = sitter.seat;
  seat.m_playerJid = jid;
  seat.m_playerName = sitter.name;
  seat.m_money = sitter.money;
  seat.m_state = "playing";
  seat.m_level = "3";
  seat.m_event = "join";
  return seat;
}

}  // namespace

void OpenTableScene(GameDriver& game) {
  engine::Scenes().Load(scenes::kTableScene);
  // The controller's instance shows that the scene has come up; the short run after it lets the
  // scene settle.
  game.RunUntil([] { return cardtable::VonskGameViewController::getInstance() != nullptr; });
  game.RunFor(0.2s);
}

records::VonskGameTableInfoStruct CardTableSnapshot(int seats, int mine,
                                                    const std::vector<Sitter>& others,
                                                    std::int64_t timeout,
                                                    const std::string& table_id) {
  records::VonskGameTableInfoStruct table;
  table.m_tableId = table_id;
  table.m_tableType = "Public";
  table.m_maxPlayers = std::to_string(seats);
  table.m_bootValue = "500";
  table.m_tableState = "wait_for_players";
  table.m_potValue = "0";
  table.m_tableTimeout = timeout;
  const auto& me = hub::Hub().CurrentUser();
  if (mine > 0 && me && me->FriendJid()) {
    table.m_seats.push_back(
        SeatOf({mine, "", me->FriendName(), "25000"}, me->FriendJid()->BareJid().Str()));
  }
  // The others follow in the order given, not by seat: with me at 3 and others at 1 and 5, the
  // list runs 3, 1, 5.
  for (const Sitter& sitter : others) {
    table.m_seats.push_back(SeatOf(sitter, sitter.node + "@game.example"));
  }
  return table;
}

void OpenCardTable(GameDriver& game, int seats, int mine, const std::vector<Sitter>& others,
                   std::int64_t timeout, const std::string& table_id) {
  cardtable::TableHub().OnTableInformationReceived(
      CardTableSnapshot(seats, mine, others, timeout, table_id));
  game.RunFor(1s);
}

// Goes to the default table id, so the table must have been opened under that one.
void JoinCardTable(const Sitter& sitter) {
  cardtable::TableHub().OnTableSeatUpdateReceived(
      kCardTableId, SeatOf(sitter, sitter.node + "@game.example"), false);
}

// Needs a current user with a friend jid, as both are read without asking.
void JoinCardTableMyself(int seat, const std::string& table_id) {
  const auto& me = hub::Hub().CurrentUser();
  cardtable::TableHub().OnTableSeatUpdateReceived(
      table_id, SeatOf({seat, "", me->FriendName(), "25000"}, me->FriendJid()->BareJid().Str()),
      false);
}

}  // namespace support
