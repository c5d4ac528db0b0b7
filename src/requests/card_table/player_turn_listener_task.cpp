/*
 * Turns turn pushes into turn records and raises them to the listeners. Both tasks set the table
 * id and share ReadPlayerTurn, which ends by calling ReadChipsNotice; only PlayerTurnListenerTask
 * goes on to read a footer message. Each push fills a fresh record, so nothing carries over from
 * the turn before.
 */
#include "requests/card_table/player_turn_listener_task.h"

#include "base/numbers.h"
#include "base/received_text.h"
#include "state/util/time_parser.h"

namespace requests {

// The strongest action present wins: show, then side show, then bet-and-show.
void ReadPlayerTurn(Reader query, records::VonskGamePlayerTurnStruct& turn) {
  turn.m_player = query.FindText("player");
  turn.m_index = query.FindText("playerindex");
  if (const auto timeout = query.FindInt64("timeout")) {
    // The push gives a length of time, so the window is tied to the clock here. One reading serves
    // both ends: at 1000, a timeout of 200 gives 1000 to 1200. The addition stops at the limit
    // instead of overflowing.
    const int64_t now = state::TimeParser::getCurrentTime();
    turn.m_timeoutStartTime = now;
    turn.m_timeoutEndTime = base::SaturatingAdd64(now, *timeout);
  }
  turn.m_minChaal = query.Int("chaalmin");
  turn.m_maxChaal = query.Int("chaalmax");
  turn.m_incChaal = query.Int("chaalinc");
  using enum records::ShowSideShowState;
  // The three checks are independent and a later one overwrites an earlier one, so their order is
  // the ranking. A push with both show and betshow ends as BET_SHOW_BUTTON.
  if (query.Child("show")) turn.m_showSideShowState = SHOW_BUTTON;
  turn.m_previousPlayer = query.FindText("previousplayer");
  if (query.Child("sideshow")) turn.m_showSideShowState = SIDESHOW_BUTTON;
  if (query.Child("betshow")) turn.m_showSideShowState = BET_SHOW_BUTTON;
  turn.m_dealerMoney = query.Int("dealermoney");
  ReadChipsNotice(query, turn);
}

// Getting chips wins over needing them.
void ReadChipsNotice(Reader turn_block, records::PlayerTurn& turn) {
  using enum records::ChipsState;
  if (const auto info =
          turn_block.FindShown("needchips", base::kLongestNotice, "A notice of chips")) {
    turn.m_chipsState = NEED_CHIPS;
    turn.m_chipsInfo = info;
  }
  // Read second so that it replaces both the state and the text. Without a usable getchips, the
  // needchips notice stands.
  if (const auto info =
          turn_block.FindShown("getchips", base::kLongestNotice, "A notice of chips")) {
    turn.m_chipsState = GET_CHIPS;
    turn.m_chipsInfo = info;
  }
}

void PlayerTurnListenerTask::ReadPush(Reader query) {
  records::VonskGamePlayerTurnStruct turn;
  turn.m_tableId = TableId();
  ReadPlayerTurn(query, turn);
  // The footer shows only with its marker.
  const Reader message = query.Child("message");
  // The message element itself is not tested, so this relies on a lookup in an absent Reader
  // finding nothing.
  if (message.Child("show_not_your_turn_message")) {
    turn.footerMsg = message.FindShown("messagestr", base::kLongestNotice, "A turn's message");
    turn.isMsgDefault = bool(message.Child("default"));
  }
  OnReceived.Raise(turn);
}

// An update leaves footerMsg and isMsgDefault at their defaults, even if the push carries a
// message.
void PlayerTurnUpdateListenerTask::ReadPush(Reader query) {
  records::VonskGamePlayerTurnStruct turn;
  turn.m_tableId = TableId();
  ReadPlayerTurn(query, turn);
  OnReceived.Raise(turn);
}

}  // namespace requests
