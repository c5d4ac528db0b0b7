/*
 * Sends the challenge requests to the game server and names the pair of events that will carry
 * each outcome. A call returns as soon as its job is queued on the worker, with its arguments
 * moved into that job. With no worker, nothing is queued, neither event is raised, and a log line
 * is the one trace left.
 */
#include "requests/challenges/challenge_accepted_task.h"
#include "requests/challenges/challenge_completed_notifier_task.h"
#include "requests/challenges/challenge_logs_count_task.h"
#include "requests/challenges/challenge_retry_task.h"
#include "requests/challenges/get_already_challenged_friends_task.h"
#include "requests/challenges/get_challenged_puzzles_info_task.h"
#include "requests/challenges/get_challenged_puzzles_result_task.h"
#include "requests/challenges/send_challenge_task.h"
#include "requests/challenges/sync_given_up_challenges_task.h"
#include "session/facade/send.h"

namespace session {

// Calls Ask itself instead of Send, so that a missing worker is logged as an error and not as mere
// information.
void VonskGameJabber::GetAlreadyChallengedFriends(std::string puzzle_id) {
  if (!Ask(&requests::GetAlreadyChallengedFriendstTask::GetChallengedFriends, GAME_SERVER,
           OnChallengedFriendsSuccess, OnChallengedFriendsError, std::move(puzzle_id))) {
    base::LogError(kNoWorker);
  }
}

// friend_count travels beside the ids and is not worked out from them here.
void VonskGameJabber::SendChallenge(std::string user_ids, std::string puzzle_id, int friend_count) {
  Send(&requests::SendChallengeTask::SendChallenge, OnSendChallengeSuccess, OnSendChallengeError,
       std::move(user_ids), std::move(puzzle_id), friend_count);
}

void VonskGameJabber::NotifyChallengeAccepted(std::string challenger_id, std::string puzzle_id) {
  Send(&requests::ChallengeAcceptedTask::ChallengeAccepted, OnAcceptChallengeSuccess,
       OnAcceptChallengeError, std::move(challenger_id), std::move(puzzle_id));
}

void VonskGameJabber::RetryChallenge(std::string challenger_id, std::string puzzle_id) {
  Send(&requests::ChallengeRetryTask::RetryChallenge, OnRetryChallengeSuccess,
       OnRetryChallengeError, std::move(challenger_id), std::move(puzzle_id));
}

// The record is taken by value and moved along, so the caller's copy can change while the job
// waits.
void VonskGameJabber::NotifyChallengeCompleted(records::CompletedChallenge outcome) {
  Send(&requests::ChallengeCompletedNotifierTask::NotifyChallengeComplete,
       OnChallengeCompletedNotifierSuccess, OnChallengeCompletedNotifierError, std::move(outcome));
}

void VonskGameJabber::GetChallengedPuzzles(std::string side) {
  Send(&requests::GetChallengedPuzzlesInfoTask::GetChallengedPuzzles, OnGetChallengedPuzzleSuccess,
       OnGetChallengedPuzzlesError, std::move(side));
}

// `result` is an input to the request; what comes back arrives through the success event.
void VonskGameJabber::GetChallengeResult(std::string result) {
  Send(&requests::GetChallengedPuzzlesResultTask::GetChallengeResult, OnGetChallengeResultSuccess,
       OnGetChallengeResultError, std::move(result));
}

void VonskGameJabber::GetChallengeLogCount() {
  Send(&requests::ChallengeLogsCountTask::GetChallengeLogCount, OnGetChallengeLogCountSuccess,
       OnGetChallengeLogCountError);
}

// The whole batch makes one request, so one success or error stands for all its entries. An empty
// batch is sent too.
void VonskGameJabber::SyncGivenUpChallenges(std::vector<records::CompletedChallenge> given_up) {
  Send(&requests::SyncGivenUpChallengesTask::Sync, OnSyncGivenUpChallengesSuccess,
       OnSyncGivenUpChallengesError, std::move(given_up));
}

}  // namespace session
