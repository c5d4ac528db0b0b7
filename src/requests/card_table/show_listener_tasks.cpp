/*
 * Reads a side show request and raises it with the moment by which it must be answered.
 */
#include "requests/card_table/show_listener_tasks.h"

#include "base/numbers.h"
#include "state/util/time_parser.h"

namespace requests {

void ZarboSideShowListenerTask::ReadPush(Reader query) {
  const auto timeout = query.FindInt64("timeout");
  // A timeout of 30 received at 100 gives 130; a due time of 0 stands for a push without a
  // timeout.
  const std::int64_t due =
      timeout ? base::SaturatingAdd64(state::TimeParser::getCurrentTime(), *timeout) : 0;
  OnReceived.Raise(TableId(), query.FindText("toplayer"), query.FindText("fromplayer"),
                   query.FindText("bet").value_or("0"), due);
}

}  // namespace requests
