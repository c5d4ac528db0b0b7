/*
 * Turns one pushed description of a table into a single record and raises it through OnReceived.
 * The table's own timeout is read before the turn under way, because the turn's start is worked
 * out from it. A push without a `current` child leaves the turn at its defaults and is raised all
 * the same.
 */
#include "requests/card_table/table_information_listener_task.h"

#include "base/numbers.h"
#include "requests/card_table/player_turn_listener_task.h"
#include "state/util/time_parser.h"

namespace requests {
namespace {

// The turn under way: who acts, when the turn began and ends, and what it allows.
void ReadTurn(Reader current, int64_t table_timeout, records::VonskGameTableInfoStruct& table) {
  records::PlayerTurn& turn = table.playerTurn;
  table.m_currentTurnKey = current.Attribute("index");
  turn.m_index = table.m_currentTurnKey;
  // The push gives the time left, not a clock time, so both ends are counted from the local clock.
  // With the clock at 1,000,000, 12,000 left and a table timeout of 20,000, the turn ends at
  // 1,012,000 and began at 992,000. Without a table timeout the start is 0.
  if (const auto left = current.FindInt64("current_timeout")) {
    const int64_t end = base::SaturatingAdd64(state::TimeParser::getCurrentTime(), *left);
    turn.m_timeoutStartTime = table_timeout != 0 ? base::SaturatingSub64(end, table_timeout) : 0;
    turn.m_timeoutEndTime = end;
  }
  turn.m_minChaal = current.Int("chaalmin");
  turn.m_maxChaal = current.Int("chaalmax");
  turn.m_incChaal = current.Int("chaalinc");
  using enum records::ShowSideShowState;
  // When both children are present `sideshow` wins, being read last; with neither, the state keeps
  // its default.
  if (current.Child("show")) turn.m_showSideShowState = SHOW_BUTTON;
  if (current.Child("sideshow")) turn.m_showSideShowState = SIDESHOW_BUTTON;
  ReadChipsNotice(current, turn);
}

}  // namespace

void TableInformationListenerTask::ReadPush(Reader query) {
  records::VonskGameTableInfoStruct table{
      .m_tableId = TableId(),
      .m_tableType = query.FindText("type"),
      .m_maxPlayers = query.FindText("maxplayers"),
      .m_bootValue = query.FindText("bootvalue"),
      .m_max_blinds = query.FindText("max_blinds"),
      .m_max_chaal = query.FindText("max_chaal"),
      .m_pot_limit = query.FindText("pot_limit"),
      .m_tableLevel = query.FindText("tablelevel"),
  };
  // With neither child m_fastTable keeps its default; with both, `slow` wins.
  if (query.Child("fast")) table.m_fastTable = true;
  if (query.Child("slow")) table.m_fastTable = false;
  table.m_nolimit = bool(query.Child("nolimit"));
  table.m_standUpNextRound = bool(query.Child("standupnextround"));
  table.m_tableTimeout = query.Int64("timeout");
  if (const Reader current = query.Child("current")) {
    ReadTurn(current, table.m_tableTimeout, table);
  }
  table.m_tableState = query.FindText("tablestate");
  table.m_dealerIndex = query.FindText("dealer");
  table.m_cardsPerPlayer = query.FindText("cardcount");
  table.m_potValue = query.FindText("potvalue");
  OnReceived.Raise(table);
}

}  // namespace requests
