/*
 * Asks for the leaderboard when enabled, ranks the friends by Money and passes them to the picker,
 * then turns the outcome of a sent challenge into a toast, an error or an offer of gems. Most
 * outcomes close the picker; a shortage of gems keeps it open while the player decides.
 */
#include "challenges/send/challenge_screen.h"

#include "challenges/common.h"
#include "challenges/send/challenge_ui_manager.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "social/leaderboard/ranking.h"

namespace challenges {

void ChallengeScreen::closeLeaderBoard() { Dismiss(*node().Parent()); }

void ChallengeScreen::OnEnable() {
  auto& hub = hub::Hub();
  Listen(hub.OnLeaderBoardSuccess, &ChallengeScreen::OnLeaderBoardSuccess);
  Listen(hub.OnSendChallengeSuccess, [this] { CloseWithToast("Challenge Successfully sent."); });
  Listen(hub.OnSendChallengeError, &ChallengeScreen::OnSendChallengeError);
  Listen(hub.OnLoginSuccess, &ChallengeScreen::OnLoginSuccess);
  // Requested after the listeners are in place, so the answer cannot be missed.
  hub.getLeaderBoard();
}

void ChallengeScreen::OnDisable() { picker->ClearAndClosePanel(false); }

void ChallengeScreen::OnLeaderBoardSuccess(records::FriendList friends) {
  picker->SetChallengeFriendList(social::RankedBy(&records::Friend::Money, std::move(friends)));
}

void ChallengeScreen::OnSendChallengeError(const std::string& error) {
  if (!IsShortOfGems(error)) {
    ReportError(error);
    return picker->ClearAndClosePanel(true);
  }
  picker->SetSending(false);
  // The offer may outlast this screen, so the callback holds a handle and checks it before use.
  OfferGems("Challenge Screen", [self = engine::Handle(*this)](bool buy) {
    if (self) self->BuyOptionCallback(buy);
  });
}

void ChallengeScreen::BuyOptionCallback(bool buy) {
  hub::MainApp::BuyOptionCallback(buy);
  // Agreeing to buy leaves the picker open with its sending state already lifted.
  if (!buy) picker->ClearAndClosePanel(true);
}

void ChallengeScreen::OnLoginSuccess() {
  // A login matters only if a send was started; otherwise the picker is left alone.
  if (shell::CommonCanvasManager::Instance().ChallengeGoButtonClick) {
    CloseWithToast("Challenge could not be sent, please try again later.");
  }
}

void ChallengeScreen::CloseWithToast(std::string text) {
  shell::NotificationQueueManager::Instance().AddMessageToQueue(std::move(text));
  picker->ClearAndClosePanel(true);
}

}  // namespace challenges
