/*
 * Handles asking for, giving, receiving and redeeming lives between friends, as requests sent
 * through Send. No method changes a count of lives here; the caller learns the outcome from
 * events.
 */
#include "requests/lives/ask_life_task.h"
#include "requests/lives/get_ask_for_life_friends_task.h"
#include "requests/lives/get_received_lives_task.h"
#include "requests/lives/get_requested_life_friends_task.h"
#include "requests/lives/give_life_task.h"
#include "requests/lives/redeem_life_task.h"
#include "requests/lives/sync_life_state_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetAskForLifeFriends() {
  Send(&requests::GetAskForLifeFriendsTask::GetAskForLifeFriends, OnGetAskForFriendsSuccess,
       OnGetAskForFriendsError);
}

void VonskGameJabber::GetReceivedLivesFromFriends() {
  Send(&requests::GetReceivedLivesTask::GetReceivedLives, OnGetReceivedLivesFromFriendsSuccess,
       OnGetReceivedLivesFromFriendsError);
}

void VonskGameJabber::GetRequestedLifeFriends() {
  Send(&requests::GetRequestedLifeFriendsTask::GetRequestedLivesFriends,
       OnGetRequestedLifeFriendsSuccess, OnGetRequestedLifeFriendsError);
}

void VonskGameJabber::AskLife(std::string friend_id) {
  Send(&requests::AskLifeTask::AskLife, OnAskLifeSuccess, OnAskLifeError, std::move(friend_id));
}

// One request serves both answers: `accepted` is false for a refusal, and the same success event
// follows either.
void VonskGameJabber::GiveLife(std::string friend_id, bool accepted) {
  Send(&requests::GiveLifeTask::GiveLife, OnGiveLifeSuccess, OnGiveLifeError, std::move(friend_id),
       accepted);
}

// Takes the sender's whole record, not just an id as AskLife and GiveLife do.
void VonskGameJabber::RedeemLife(records::AskForLifeFriend sender) {
  Send(&requests::RedeemLifeTask::RedeemLife, OnRedeemLifeSuccess, OnRedeemLifeError,
       std::move(sender));
}

// The lines are sent as one batch in the order given, so one outcome covers them all.
void VonskGameJabber::SyncLifeState(std::vector<std::string> journal_lines) {
  Send(&requests::SyncLifeStateTask::SyncLifeState, OnSyncLifeStateSuccess, OnSyncLifeStateError,
       std::move(journal_lines));
}

}  // namespace session
