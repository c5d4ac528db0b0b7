/*
 * Reads one seat push and raises one of two signals. A `leave` child ends the reading early with
 * who left; anything else becomes a seat record.
 */
#include "requests/card_table/table_update_listener_task.h"

#include "base/numbers.h"
#include "base/received_text.h"
#include "base/unicode.h"

namespace requests {

void TableUpdateListenerTask::ReadPush(Reader query) {
  const std::string table_id = BareText(Push().Attr(xmpp::QN_FROM));
  if (const auto left = query.FindText("leave")) return OnTableLeaveReceived.Raise(table_id, *left);

  records::SeatInfoStruct seat;
  // Without a `seat` child the record keeps its defaults but is still raised, so a push with just
  // `timedout` or `kill` gets through.
  if (const Reader occupied = query.Child("seat")) {
    seat.m_index = base::ParseInt(occupied.Attribute("index")).value_or(0);
    seat.m_event = occupied.Attribute("event");
    seat.m_playerJid = occupied.Text("player");
    seat.m_playerName = base::ReceivedName(occupied.Text("name"));
    seat.m_money = occupied.Shown("money", base::kLongestFigure, "A seat's figure");
    seat.m_level = occupied.Shown("level", base::kLongestFigure, "A seat's figure");
    seat.m_rank = occupied.Shown("rank", base::kLongestFigure, "A seat's figure");
  }
  seat.m_isTimedout = bool(query.Child("timedout"));
  // The flag raised with the seat follows the presence of `kill`, whatever its text says.
  const auto kill = query.FindText("kill");
  if (kill) seat.m_killMessage = *kill;
  OnTableSeatUpdateReceived.Raise(table_id, seat, kill.has_value());
}

}  // namespace requests
