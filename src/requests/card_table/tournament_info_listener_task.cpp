/*
 * Turns a pushed tournament notice into a record that holds both the delay as given and the local
 * clock time when it runs out.
 */
#include "requests/card_table/tournament_info_listener_task.h"
#include "base/received_text.h"

#include "base/numbers.h"
#include "state/util/time_parser.h"

namespace requests {

// The table is the sender as it stands, resource and all.
void TournamentInfoListenerTask::ReadPush(Reader query) {
  records::TournamentInfoStruct info{
      .m_tableId = Push().Attr(xmpp::QN_FROM),
      .m_message = query.FindShown("message", base::kLongestNotice, "A tournament's notice")};
  info.m_delay = query.Int64("timeout");
  // With the clock at 500,000 and a delay of 30,000 this gives 530,000.
  info.m_timeout = base::SaturatingAdd64(state::TimeParser::getCurrentTime(), info.m_delay);
  info.m_bootValue = query.FindText("bootvalue");
  info.m_max_blinds = query.FindText("max_blinds");
  info.m_max_chaal = query.FindText("max_chaal");
  info.m_pot_limit = query.FindText("pot_limit");
  OnReceived.Raise(info);
}

}  // namespace requests
