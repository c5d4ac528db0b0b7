// Challenges between friends: the received ones with their countdowns and reminder, and results.
#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "hub/main_app_impl.h"
#include "state/app_data.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::ChallengedPuzzleType;
using records::ChallengeInfo;
using records::ChallengeList;
using records::ChallengeResultType;
using records::CompletedChallenge;

constexpr int kReminderId = 101;
constexpr std::chrono::seconds kReminderLead = 5h;
constexpr std::size_t kLongestNameInAToast = 10;

// The requests let no challenge through that lacks one.
const records::ChallengerInfo& Opponent(const ChallengeInfo& challenge) {
  return challenge.Challengers.front();
}

auto IsChallenge(const std::string& challenger_id, const std::string& puzzle_id) {
  return [&](const std::shared_ptr<ChallengeInfo>& challenge) {
    return challenge->PuzzleId == puzzle_id && Opponent(*challenge).FbId == challenger_id;
  };
}

void SetCountdown(const ChallengeInfo& challenge) {
  Tell(&CountdownsPort::SetReceivedCountdown, Opponent(challenge).FbId, challenge.PuzzleId,
       Opponent(challenge).TimeRemaining);
}

void AnnounceResult(ChallengeResultType result, const records::Friend* opponent) {
  const std::string name =
      opponent ? base::Isolated(base::Shorten(opponent->FriendName(), kLongestNameInAToast,
                                              kLongestNameInAToast - 1, "..."))
               : "";
  if (result == ChallengeResultType::GIVEUP) {
    if (opponent) state::QueueToast(name + " didn't accept your challenge.");
    return;
  }
  const std::string outcome = result == ChallengeResultType::WIN ? "You have won" : "You have lost";
  state::QueueToast(outcome + (opponent ? " a challenge against " + name : " a challenge."));
}

void ReportResult(const ChallengeInfo& challenge) {
  if (challenge.ResultType == ChallengeResultType::GIVEUP) return;
  const bool won = challenge.ResultType == ChallengeResultType::WIN;
  Tell(&AnalyticsPort::TrackTexts, won ? "Challenge Level_Win" : "Challenge Level_Lose",
       AnalyticsPort::Texts{{"World", std::to_string(challenge.World)},
                            {"Total attempts", "-1"},
                            {won ? "Won by (reason)" : "Lost by (reason)",
                             won ? "Opponent timeout" : "Solved by opponent"}});
}

}  // namespace

void MainApp::Impl::ConnectChallenges() {
  Route(m_jabber.OnChallengeReceived, MSG_CHALLENGE_RECEIVED, &Impl::HandleChallengeInfo);
  Route(m_jabber.OnChallengeResultReceived, MSG_CHALLENGE_RESULT_RECEIVED,
        &Impl::HandleChallengeResultInfo);
  Route(m_jabber.OnSendChallengeSuccess, MSG_SEND_CHALLENGE_SUCCESS, hub.OnSendChallengeSuccess);
  Route(m_jabber.OnSendChallengeError, MSG_SEND_CHALLENGE_ERROR, hub.OnSendChallengeError);
  Route(m_jabber.OnAcceptChallengeSuccess, MSG_ACCEPT_CHALLENGE_SUCCESS,
        &Impl::HandleAcceptChallengeSuccess);
  Route(m_jabber.OnAcceptChallengeError, MSG_ACCEPT_CHALLENGE_ERROR, hub.OnAcceptChallengeError);
  Route(m_jabber.OnRetryChallengeSuccess, MSG_RETRY_CHALLENGE_SUCCESS, hub.OnRetryChallengeSuccess);
  Route(m_jabber.OnRetryChallengeError, MSG_RETRY_CHALLENGE_ERROR, hub.OnRetryChallengeError);
  Route(m_jabber.OnChallengeCompletedNotifierSuccess, MSG_CHALLENGE_COMPLETED_NOTIFY_SUCCESS,
        &Impl::HandleChallengeCompletedNotifySuccess);
  Route(m_jabber.OnChallengeCompletedNotifierError, MSG_CHALLENGE_COMPLETED_NOTIFY_ERROR,
        hub.OnChallengeCompletedNotifyError);
  Route(m_jabber.OnSyncGivenUpChallengesSuccess, MSG_SYNC_GIVEN_UP_CHALLENGES_SUCCESS,
        &Impl::HandleSyncGivenUpChallengesSuccess);
  Route(m_jabber.OnSyncGivenUpChallengesError, MSG_SYNC_GIVEN_UP_CHALLENGES_ERROR,
        &Impl::HandleSyncGivenUpChallengesError);
  Route(m_jabber.OnChallengedFriendsSuccess, MSG_CHALLENGED_FRIENDS_SUCCESS,
        &Impl::HandleChallengedFriendsSuccess);
  Route(m_jabber.OnChallengedFriendsError, MSG_CHALLENGED_FRIENDS_ERROR,
        hub.OnChallengedFriendsError);
  Route(m_jabber.OnGetChallengedPuzzleSuccess, MSG_GET_CHALLENGED_PUZZLES_SUCCESS,
        &Impl::HandleGetChallengedPuzzlesSuccess);
  Route(m_jabber.OnGetChallengedPuzzlesError, MSG_GET_CHALLENGED_PUZZLES_ERROR,
        &Impl::HandleGetChallengedPuzzlesError);
  Route(m_jabber.OnGetChallengeResultSuccess, MSG_GET_CHALLENGE_RESULT_SUCCESS,
        &Impl::HandleGetChallengeResultSuccess);
  Route(m_jabber.OnGetChallengeResultError, MSG_GET_CHALLENGE_RESULT_ERROR,
        &Impl::HandleGetChallengeResultError);
  Route(m_jabber.OnGetChallengeLogCountSuccess, MSG_GET_CHALLENGE_LOG_COUNT_SUCCESS,
        &Impl::HandleGetChallengeLogCountSuccess);
  Route(m_jabber.OnGetChallengeLogCountError, MSG_GET_CHALLENGE_LOG_COUNT_ERROR,
        hub.OnGetChallengeLogCountError);
}

void MainApp::Impl::HandleChallengeInfo(const std::shared_ptr<ChallengeInfo>& challenge) {
  const auto same = IsChallenge(Opponent(*challenge).FbId, challenge->PuzzleId);
  if (std::ranges::any_of(hub.ReceivedChallengeList, same)) return;
  hub.ReceivedChallengeList.push_back(challenge);
  SetCountdown(*challenge);
  hub.OnNewChallengeReceived.Raise(challenge);
  state::QueueToast("You have got a new challenge.");
  hub.SetLocalNotificationForReceivedChallenges();
}

void MainApp::Impl::HandleChallengeResultInfo(const std::shared_ptr<ChallengeInfo>& challenge) {
  const std::string opponent_id = Opponent(*challenge).FbId;
  AnnounceResult(challenge->ResultType, hub.FriendStore.GetFriend(opponent_id).get());
  AddChallengeResultAlert(opponent_id, *challenge);
  hub.OnChallengeResultReceived.Raise(challenge);
  ReportResult(*challenge);
}

void MainApp::SetLocalNotificationForReceivedChallenges() {
  Tell(&RemindersPort::ClearNotifications, kReminderId);
  if (ReceivedChallengeList.empty()) return;
  const auto remaining_ms = [](const auto& challenge) {
    return Opponent(*challenge).TimeRemaining;
  };
  const std::chrono::duration<double, std::milli> earliest_end(
      remaining_ms(std::ranges::min(ReceivedChallengeList, {}, remaining_ms)));
  const double delay = base::RoundHalfEven((earliest_end - kReminderLead) / 1s);
  if (delay > 0 && delay <= std::numeric_limits<int>::max()) {
    Tell(&RemindersPort::SetLocalNotification, static_cast<int>(delay),
         "5 hrs remaining to complete your challenge.", state::AppData::LocalNotificationTitle,
         kReminderId);
  }
}

void MainApp::SendChallenge(const std::string& user_ids, const std::string& puzzle_id, int count) {
  if (FailsOffline(impl_->m_jabber.OnSendChallengeError)) return;
  impl_->m_jabber.SendChallenge(user_ids, puzzle_id, count);
}

void MainApp::NotifyChallengeAccepted(const std::string& challenger_id,
                                      const std::string& puzzle_id) {
  if (FailsOffline(impl_->m_jabber.OnAcceptChallengeError)) return;
  impl_->m_jabber.NotifyChallengeAccepted(challenger_id, puzzle_id);
}

void MainApp::Impl::HandleAcceptChallengeSuccess(const std::string& challenger_id,
                                                 const std::string& puzzle_id,
                                                 const double& remaining_ms) {
  Tell(&CountdownsPort::SetReceivedCountdown, challenger_id, puzzle_id, remaining_ms);
  const auto accepted =
      std::ranges::find_if(hub.ReceivedChallengeList, IsChallenge(challenger_id, puzzle_id));
  if (accepted != hub.ReceivedChallengeList.end())
    (*accepted)->Challengers.front().Status = "Accepted";
  hub.OnAcceptChallengeSuccess.Raise(challenger_id, puzzle_id);
}

void MainApp::RetryChallenge(const std::string& challenger_id, const std::string& puzzle_id) {
  if (FailsOffline(impl_->m_jabber.OnRetryChallengeError)) return;
  impl_->m_jabber.RetryChallenge(challenger_id, puzzle_id);
}

void MainApp::NotifyChallengeCompleted(const CompletedChallenge& outcome) {
  if (FailsOffline(impl_->m_jabber.OnChallengeCompletedNotifierError)) return;
  impl_->m_jabber.NotifyChallengeCompleted(outcome);
}

void MainApp::Impl::DropReceivedChallenge(const CompletedChallenge& outcome) {
  Tell(&CountdownsPort::RemoveReceivedCountdown, outcome.Challenger, outcome.PuzzleId);
  std::erase_if(hub.ReceivedChallengeList, IsChallenge(outcome.Challenger, outcome.PuzzleId));
  hub.SetLocalNotificationForReceivedChallenges();
}

void MainApp::Impl::HandleChallengeCompletedNotifySuccess(const CompletedChallenge& outcome) {
  DropReceivedChallenge(outcome);
  hub.OnChallengeCompletedNotifySuccess.Raise(outcome);
}

void MainApp::UpdateReceivedChallengeCounter(const CompletedChallenge& outcome) {
  impl_->DropReceivedChallenge(outcome);
  OnReceivedChallengesCountChange.Raise();
}

void MainApp::SyncGivenUpChallenges() {
  if (const auto given_up = PuzzleState().GetAllGivenUpChallenges()) {
    impl_->m_jabber.SyncGivenUpChallenges(*given_up);
  } else {
    GetChallengedPuzzles(ChallengedPuzzleType::RECEIVED);
  }
}

void MainApp::Impl::HandleSyncGivenUpChallengesSuccess(
    const std::vector<CompletedChallenge>& synced) {
  PuzzleState().RemoveAllGivenUpChallengesOfCurrentUser();
  hub.OnSyncGivenUpChallengesSuccess.Raise(synced);
  hub.GetChallengedPuzzles(ChallengedPuzzleType::RECEIVED);
}

void MainApp::Impl::HandleSyncGivenUpChallengesError(const std::string& error) {
  base::LogWarning("error in syncing given up challenges: {}", error);
  hub.OnSyncGivenUpChallengesError.Raise(error);
  hub.GetChallengedPuzzles(ChallengedPuzzleType::RECEIVED);
}

void MainApp::GetAlreadyChallengedFriends(const std::string& puzzle_id) {
  if (FailsOffline(impl_->m_jabber.OnChallengedFriendsError)) return;
  impl_->m_jabber.GetAlreadyChallengedFriends(puzzle_id);
}

void MainApp::Impl::HandleChallengedFriendsSuccess(
    const std::vector<requests::ChallengedFriendEntry>& entries) {
  hub.ChallengedFriendsList = requests::FindChallengedFriends(entries, hub.FriendStore);
  hub.OnChallengedFriendsSuccess.Raise();
}

bool MainApp::isChallengedFriend(const records::Friend& person) const {
  return GetchallengedFriendStatus(person).has_value();
}

std::optional<std::string> MainApp::GetchallengedFriendStatus(const records::Friend& person) const {
  const auto found =
      std::ranges::find(ChallengedFriendsList, person.FriendId(), &records::Friend::FriendId);
  if (found == ChallengedFriendsList.end()) return std::nullopt;
  return (*found)->Status();
}

void MainApp::GetChallengedPuzzles(ChallengedPuzzleType type) {
  const std::string side(base::NameOf(type));
  if (FailsOffline(impl_->m_jabber.OnGetChallengedPuzzlesError, side)) return;
  impl_->m_jabber.GetChallengedPuzzles(side);
}

void MainApp::Impl::HandleGetChallengedPuzzlesSuccess(const ChallengeList& challenges,
                                                      const ChallengedPuzzleType& type) {
  if (type == ChallengedPuzzleType::SENT) {
    hub.OnGetSentChallengesSuccess.Raise(challenges);
    return;
  }
  hub.ReceivedChallengeList.clear();
  if (!challenges.empty() && challenges.front()->ChallengeType == ChallengedPuzzleType::RECEIVED) {
    hub.ReceivedChallengeList = challenges;
    for (const auto& challenge : challenges) SetCountdown(*challenge);
    hub.SetLocalNotificationForReceivedChallenges();
  }
  hub.OnGetReceiveChallengesSuccess.Raise(challenges);
}

void MainApp::Impl::HandleGetChallengedPuzzlesError(const std::string& error,
                                                    const std::string& type) {
  if (type.empty()) return;
  const bool sent =
      base::ParseEnumIgnoreCase<ChallengedPuzzleType>(type) == ChallengedPuzzleType::SENT;
  (sent ? hub.OnGetSentChallengesError : hub.OnGetReceivedChallengesError).Raise(error);
}

void MainApp::GetChallengeResult(ChallengeResultType type) {
  const std::string result(base::NameOf(type));
  if (FailsOffline(impl_->m_jabber.OnGetChallengeResultError, result)) return;
  impl_->m_jabber.GetChallengeResult(result);
}

void MainApp::Impl::HandleGetChallengeResultSuccess(const ChallengeList& challenges,
                                                    const ChallengeResultType& type) {
  const bool won = type == ChallengeResultType::WIN;
  (won ? hub.OnWonChallengesResultSuccess : hub.OnLostChallengesResultSuccess).Raise(challenges);
}

void MainApp::Impl::HandleGetChallengeResultError(const std::string& error,
                                                  const std::string& type) {
  if (type.empty()) return;
  const bool won = base::ParseEnum<ChallengeResultType>(type) == ChallengeResultType::WIN;
  (won ? hub.OnWonChallengeResultError : hub.OnLostChallengeResultError).Raise(error);
}

void MainApp::GetChallengeLogCount() { impl_->m_jabber.GetChallengeLogCount(); }

void MainApp::Impl::HandleGetChallengeLogCountSuccess(
    const records::ChallengeLogCountInfo& counts) {
  Tell(&AnalyticsPort::TrackNumbers, "Challenge Log",
       AnalyticsPort::Numbers{{"Total Received challenges", counts.ReceivedChallengesCount},
                              {"Total Sent challenges", counts.SentChallengesCount},
                              {"Total Won Challenges", counts.WonChallengesCount},
                              {"Total Lost Challenges", counts.LostChallengesCount}});
  hub.OnGetChallengeLogCountSuccess.Raise(counts);
}

}  // namespace hub
