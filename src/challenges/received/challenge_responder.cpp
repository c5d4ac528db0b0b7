/*
 * Sends the player's accept, retry or give-up to the hub and acts on the answers, which arrive
 * through the listeners set in OnEnable. accepting_ and retriedChallenge mark a pending request to
 * play and block any further request; giving_up_ holds one key per unanswered give-up, so several
 * may run at once. Disabling the screen or a new login drops all of this state.
 */
#include "challenges/received/challenge_responder.h"

#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/events.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"

namespace challenges {

using shell::AnalyticsHelper;
using shell::AudioManager;
using shell::ConnectivityHelper;

namespace {

std::pair<std::string, std::string> KeyOf(const records::CompletedChallenge& report) {
  // Both parts are needed, since two challengers may send the same level.
  return {report.Challenger, report.PuzzleId};
}

}  // namespace

void ChallengeResponder::AcceptChallenge(const ChallengePtr& challenge) {
  if (!challenge || !MayAskToPlay()) return;
  accepting_ = true;
  OnAcceptSent();
  hub::Hub().NotifyChallengeAccepted(FirstOpponent(*challenge).FbId, challenge->PuzzleId);
}

void ChallengeResponder::RetryChallenge(const ChallengePtr& challenge) {
  if (!challenge || !MayAskToPlay()) return;
  // Besides blocking other requests, this keeps the challenge for OnRetried, whose signal does not
  // say which one was granted.
  retriedChallenge = challenge;
  ShowSpinner();
  hub::Hub().RetryChallenge(FirstOpponent(*challenge).FbId, challenge->PuzzleId);
}

void ChallengeResponder::GiveUpChallenge(const ChallengePtr& challenge) {
  // MayAskToPlay is not used here because it turns the request down on a connection error, while a
  // give-up has its own offline path below.
  if (!challenge || IsWaitingToPlay()) return;
  const records::CompletedChallenge report{.Challenger = FirstOpponent(*challenge).FbId,
                                           .PuzzleId = challenge->PuzzleId,
                                           .Status = records::CompletedChallenge::Type::GiveUp};
  // The row stays until the answer, and a second report would be answered and counted again.
  if (giving_up_.contains(KeyOf(report))) return;
  AudioManager::Instance().PlayButtonTapOpen();
  if (ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) {
    // No key goes into giving_up_ on this path, as no answer will come to erase it.
    shell::PuzzleState().AddGivenUpChallengeInfo(report);
    hub::Hub().UpdateReceivedChallengeCounter(report);
    return OnChallengeOver(/*acknowledged=*/false);
  }
  // Recorded before the request goes out, so that the answer finds the key to erase.
  giving_up_.insert(KeyOf(report));
  ShowSpinner();
  hub::Hub().NotifyChallengeCompleted(report);
  AnalyticsHelper::Instance().ChallengeResponse(shell::events::kChallengeReject, challenge->World);
}

void ChallengeResponder::OnEnable() {
  auto& hub = hub::Hub();
  Listen(hub.OnAcceptChallengeSuccess, &ChallengeResponder::OnAccepted);
  Listen(hub.OnAcceptChallengeError, &ChallengeResponder::OnRefused);
  Listen(hub.OnRetryChallengeSuccess, &ChallengeResponder::OnRetried);
  Listen(hub.OnRetryChallengeError, [this](const std::string& error) {
    StopWaiting();
    ReportError(error);
  });
  Listen(hub.OnChallengeCompletedNotifySuccess, [this](const records::CompletedChallenge& report) {
    // Only this report's key is erased; other give-ups still wait for their own answers.
    giving_up_.erase(KeyOf(report));
    HideSpinner();
    OnChallengeOver(/*acknowledged=*/true);
  });
  // An error names no challenge, so each may be given up again.
  Listen(hub.OnChallengeCompletedNotifyError, [this](const std::string& error) {
    giving_up_.clear();
    FailRequest(error);
  });
  Listen(hub.OnGetReceiveChallengesSuccess, [this] {
    HideSpinner();
    Refresh();
  });
  Listen(hub.OnGetReceivedChallengesError, FailRequest);
  Listen(hub.OnNewChallengeReceived, &ChallengeResponder::Refresh);
  // An answer that was under way went down with the old connection.
  Listen(hub.OnLoginSuccess, &ChallengeResponder::ForgetRequests);
}

void ChallengeResponder::OnDisable() { ForgetRequests(); }

bool ChallengeResponder::MayAskToPlay() const {
  // A tap during a wait is dropped before the sound, so it has no effect at all.
  if (IsWaitingToPlay()) return false;
  AudioManager::Instance().PlayButtonTapOpen();
  return !ConnectivityHelper::Instance().IfError();
}

void ChallengeResponder::OnAccepted(const std::string& challenger_id,
                                    const std::string& puzzle_id) {
  StopWaiting();
  Refresh();
  // The challenge is looked up again by puzzle and challenger in the hub's present list. If it is
  // no longer there, nothing starts and the refreshed screen stays open.
  for (const ChallengePtr& challenge : hub::Hub().ReceivedChallengeList) {
    if (challenge->PuzzleId == puzzle_id && FirstOpponent(*challenge).FbId == challenger_id) {
      return Play(challenge, shell::events::kChallengeAccept);
    }
  }
}

void ChallengeResponder::OnRetried() {
  // Play takes its own copy of the pointer, because dismissing the panel can disable this screen,
  // and OnDisable clears retriedChallenge.
  if (retriedChallenge) Play(retriedChallenge, shell::events::kChallengeRetry);
}

void ChallengeResponder::OnRefused(const std::string& error) {
  StopWaiting();
  if (IsShortOfGems(error)) {
    OfferGems(screen_name_, hub::MainApp::BuyOptionCallback);
  } else {
    ReportError(error);
  }
}

void ChallengeResponder::Play(ChallengePtr challenge, std::string_view event) {
  // Must come before the move below, which leaves the pointer empty.
  AnalyticsHelper::Instance().ChallengeResponse(event, challenge->World);
  Dismiss(*panel);
  shell::CommonCanvasManager::Instance().PlayChallenge(std::move(challenge));
}

void ChallengeResponder::ForgetRequests() {
  StopWaiting();
  giving_up_.clear();
}

void ChallengeResponder::StopWaiting() {
  accepting_ = false;
  retriedChallenge = nullptr;
  HideSpinner();
}

}  // namespace challenges
