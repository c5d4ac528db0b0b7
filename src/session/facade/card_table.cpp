#include "requests/card_table/player_leave_table_task.h"
#include "session/facade/send.h"

namespace session {

template <class Builder, class Success, class Error, class... Args>
void VonskGameJabber::SendToTable(Builder build, Success& success, Error& error, Args... args) {
  AskTable(build, success, error, std::move(args)...);
}

void VonskGameJabber::LeaveVonskGameTable(std::string tableId) {
  SendToTable(&requests::PlayerLeaveTableTask::LeaveTable, OnPlayerLeaveTableSuccess,
              OnPlayerLeaveTableError, std::move(tableId));
}

}  // namespace session
