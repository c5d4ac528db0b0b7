/*
 * Reads and updates the player's own data on the game server, through Send, with each outcome
 * raised as an event.
 */
#include "requests/player/data_migration_response_task.h"
#include "requests/player/get_current_user_info_task.h"
#include "requests/player/get_reward_task.h"
#include "requests/player/update_current_user_info_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetCurrentUserInfo(std::string user_id) {
  Send(&requests::GetCurrentUserInfoTask::GetUserInfo, OnGetCurrentUserSuccess,
       OnGetCurrentUserError, std::move(user_id));
}

// The progress is passed on as the caller wrote it, without being parsed here.
void VonskGameJabber::UpdateCurrentUserInfo(std::string progress) {
  Send(&requests::UpdateCurrentUserInfoTask::UpdateCurrentUserInfo, OnUpdateCurrentUserSuccess,
       OnUpdateCurrentUserError, std::move(progress));
}

// Both numbers are ints, so swapping them would still compile: world first, then level.
void VonskGameJabber::GetReward(int world, int level) {
  Send(&requests::GetRewardTask::GetReward, OnGetRewardSuccess, OnGetRewardError, world, level);
}

void VonskGameJabber::SendMigrationResponse(records::DataMigrationResponse answer) {
  Send(&requests::DataMigrationResponseTask::SendMigrationResponse, OnMigrationResponseSuccess,
       OnMigrationResponseError, std::move(answer));
}

}  // namespace session
