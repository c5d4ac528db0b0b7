/*
 * Turns the pushes about a hand's outcome into result records and raises them with the table's id.
 * The money and winner pushes are read seat by seat in their own methods, while show and side show
 * results share ReadShowResult. Each push builds a new record, whose entries keep the order in
 * which they arrive.
 */
#include "requests/card_table/result_listener_tasks.h"

#include <vector>

#include "base/numbers.h"
#include "base/received_text.h"
#include "state/util/time_parser.h"

namespace requests {
namespace {

// The result of a show or a side show; only a side show tells the old cards.
records::VonskGameResultStruct ReadShowResult(Reader query, std::string table_id, bool old_cards) {
  records::VonskGameResultStruct result{.m_tableId = std::move(table_id)};
  for (const Reader entry : query.Children("player")) {
    // Appended before the id is known, so a player without a playerid still takes a place in the
    // list, with the default id.
    records::VonskGamePlayerStruct& player = result.m_players.emplace_back();
    if (const auto id = entry.FindText("playerid")) player.m_playerId = *id;
    player.m_cards = entry.Texts("card");
    // For a plain show, oldCards stays untouched even if the push has oldcard children.
    if (old_cards) player.oldCards = entry.Texts("oldcard");
  }
  if (const auto winner = query.FindText("winnerplayerid")) result.m_winnerPlayerId = *winner;
  if (const auto reason = query.FindShown("winreason", base::kLongestNotice, "A win's reason"))
    result.m_winReason = *reason;
  return result;
}

}  // namespace

void MoneyDistributionListenerTask::ReadPush(Reader query) {
  records::MoneyDistributionStruct distribution{.m_tableId = TableId()};
  for (const Reader entry : query.Children("seat")) {
    // The seat is filled in place, so nothing may be appended to m_seats while this reference is
    // in use.
    records::WinningPlayersStruct& seat = distribution.m_seats.emplace_back();
    seat.m_wonamount = entry.FindShown("amount", base::kLongestFigure, "A won amount");
    seat.m_cards = entry.Texts("card");
    // The two card lists are separate: seat.m_cards comes from the seat element,
    // m_winningInfoStruct.m_cards from its info element. Without info, the inner struct keeps its
    // defaults.
    if (const Reader info = entry.Child("info")) {
      seat.m_winningInfoStruct.m_handInfo = info.FindAttribute("hand");
      seat.m_winningInfoStruct.m_cards = info.Texts("card");
      seat.m_winningInfoStruct.m_kickers = info.Texts("kicker");
    }
  }
  OnReceived.Raise(distribution);
}

void VonskGameWinnerListenerTask::ReadPush(Reader query) {
  records::VonskGameResultStruct result{.m_tableId = TableId()};
  for (const Reader entry : query.Children("seat")) {
    records::VonskGamePlayerStruct& player = result.m_players.emplace_back();
    if (const auto id = entry.FindText("player")) player.m_playerId = *id;
    player.m_playerIndex = entry.Int("index");
    // A missing amount leaves the record's default in place, and the same holds for the id and the
    // reason.
    if (const auto amount = entry.FindShown("winamount", base::kLongestFigure, "A won amount"))
      player.m_winAmount = *amount;
    player.m_dealerRefund = entry.Int("dealer_refund");
    if (const auto reason = entry.FindShown("text", base::kLongestNotice, "A win's reason"))
      player.m_winReason = *reason;
    player.m_cards = entry.Texts("card");
    player.oldCards = entry.Texts("oldcard");
  }
  // The push gives a duration, but m_timeout holds the moment it ends: 5000 received at 20000
  // becomes 25000. A very large duration stops at the limit instead of overflowing, and without a
  // timeout the default stays.
  if (const auto timeout = query.FindInt64("timeout")) {
    result.m_timeout = base::SaturatingAdd64(*timeout, state::TimeParser::getCurrentTime());
  }
  // Both flags go by the presence of the element; its text is not read.
  result.m_isForcedShow = bool(query.Child("forcedshow"));
  result.m_displayResult = bool(query.Child("displaywinner"));
  OnReceived.Raise(result);
}

void VonskGameShowResultListenerTask::ReadPush(Reader query) {
  OnReceived.Raise(ReadShowResult(query, TableId(), false));
}

void VonskGameSideShowResultListenerTask::ReadPush(Reader query) {
  OnReceived.Raise(ReadShowResult(query, TableId(), true));
}

}  // namespace requests
