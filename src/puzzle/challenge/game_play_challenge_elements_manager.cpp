/*
 * Shows the challenger's name, picture and remaining time while a received challenge is played,
 * and reacts when the hub reports its end. OnEnable picks up the challenge, and without one it
 * hides the elements and starts neither clock nor listener. The clock only displays time; winning
 * or losing comes through the report, which is checked against the challenge being played.
 */
#include "puzzle/challenge/game_play_challenge_elements_manager.h"

#include "base/log.h"
#include "challenges/challenges_time_counter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/web_picture.h"
#include "state/files/file_helper.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using shell::CommonCanvasManager;
using shell::PuzzleState;
using Outcome = records::CompletedChallenge::Type;

constexpr auto kClockPeriod = 1s;
constexpr auto kPauseAfterError = 3s;

}  // namespace

bool IsChallengeLevel() {
  return PuzzleState().currentPuzzleType == records::PuzzleType::CHALLENGE;
}

// A result that is not null has at least one challenger, which is what lets the callers use
// front() without asking. A challenge held by the hub counts only while the puzzle type is
// CHALLENGE.
std::shared_ptr<records::ChallengeInfo> ChallengeBeingPlayed() {
  const auto& challenge = hub::Hub().currentChallengeInfo;
  return IsChallengeLevel() && challenge && !challenge->Challengers.empty() ? challenge : nullptr;
}

// Both the puzzle and the first challenger must match, as the same puzzle may come from someone
// else.
bool EndsChallengeBeingPlayed(const records::CompletedChallenge& report) {
  const auto challenge = ChallengeBeingPlayed();
  return challenge && challenge->PuzzleId == report.PuzzleId &&
         challenge->Challengers.front().FbId == report.Challenger;
}

void GamePlayChallengeElementsManager::AddFriendListener(
    const std::shared_ptr<records::Friend>& person) {
  if (person) CommonCanvasManager::Instance().OpenUserProfile(person);
}

// The texts are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
engine::Routine GamePlayChallengeElementsManager::downloadFacebookPic(
    std::string fb_id, engine::Handle<ui::Image> picture, std::string path) {
  std::string bytes;
  co_await shell::DownloadPicture(shell::ProfilePictureAddress(fb_id), std::nullopt, bytes);
  const auto texture = render::Texture::Decode(bytes);
  // Bytes that do not decode are neither shown nor written to the file, and the routine ends only
  // after the pause.
  if (!texture) co_return co_await engine::Wait(kPauseAfterError);
  // The image may have gone during the download; the file is written all the same.
  if (picture) picture->SetSprite(texture);
  state::FileHelper::WriteAllBytes(path, bytes);
}

void GamePlayChallengeElementsManager::OnEnable() {
  isChallengeCompleted = false;
  // This comes first because the steps below read the challenge through this member.
  currentChallengeInfo = ChallengeBeingPlayed();
  ChallengeElements->SetActive(currentChallengeInfo != nullptr);
  if (!currentChallengeInfo) return;

  AssignChallenger();
  ChangeFontColor(Question::currentWorld);
  StartClock();
  Listen(hub::Hub().OnChallengeCompletedNotifySuccess,
         &GamePlayChallengeElementsManager::OnChallengeCompletedNotifySuccess);
}

void GamePlayChallengeElementsManager::AssignChallenger() {
  const std::string& chat_id = currentChallengeInfo->Challengers.front().FbId;
  // The friend is looked up by the part before '@': "123@chat" gives "123". Without an '@', find
  // returns npos and substr keeps the whole text.
  challenger_ = hub::Hub().FriendStore.GetFriend(chat_id.substr(0, chat_id.find('@')));
  auto& canvas = CommonCanvasManager::Instance();
  // For a challenger who is not among the friends, the name is emptied and hidden, and no picture
  // is fetched.
  ChallengerName->SetText(challenger_ ? challenger_->FriendName() : "");
  ChallengerName->SetVisible(challenger_ != nullptr);
  canvas.ShowAvatar(*ChallengerDp, challenger_ ? challenger_->AvatarImage() : nullptr);
  if (challenger_) hub::MainApp::PictureShown(*challenger_);
  if (challenger_ && !challenger_->AvatarImage()) {
    canvas.DownloadFacebookPicViaVCard(*challenger_, *ChallengerDp, false);
  }
}

void GamePlayChallengeElementsManager::StartClock() {
  currentTimer = challenges::ChallengesTimeCounter::Instance().TimerOf(
      currentChallengeInfo->Challengers.front(), currentChallengeInfo->PuzzleId,
      records::ChallengedPuzzleType::RECEIVED);
  // The first repeat comes a second later, so the time is shown at once. The timer must be set
  // before this, since UpdateClock reads it.
  UpdateClock();
  InvokeRepeating("UpdateClock", kClockPeriod, kClockPeriod, [this] { UpdateClock(); });
}

void GamePlayChallengeElementsManager::UpdateClock() {
  Timer->SetText(challenges::FormatCountdown(currentTimer->RemainingTimeSpan));
}

void GamePlayChallengeElementsManager::ChangeFontColor(int world) {
  // The screen component must sit on the same node, and at() throws for a world that has no
  // colour.
  const engine::Color color = node().Get<ButtonGamePlay>().textColor.at(world);
  ChallengerName->SetColor(color);
  Timer->SetColor(color);
}

void GamePlayChallengeElementsManager::OnChallengeCompletedNotifySuccess(
    const records::CompletedChallenge& report) {
  if (!EndsChallengeBeingPlayed(report)) return;
  switch (report.Status) {
    case Outcome::Success:
      state::QueueToast("You have won this challenge");
      ChallengeElements->SetActive(false);
      isChallengeCompleted = true;
      // A win returns here, so the player stays on the board; the other outcomes go on to the menu
      // below.
      return TrackOutcome(shell::events::kChallengeWin, "Won by (reason)", "Success");
    case Outcome::TimeOver:
      state::QueueToast("Sorry, Time Over");
      TrackOutcome(shell::events::kChallengeLose, "Lost by (reason)", "Timeout");
      break;
    case Outcome::GiveUp:
      CommonCanvasManager::Instance().MessageBox().ShowFailureMessage("", "");
      break;
  }
  shell::SceneSwitcher::Instance().SwitchToMenuScene(false);
}

// The caller names the reason's key, so wins and losses are reported under different parameters
// beside the same world and attempt count.
void GamePlayChallengeElementsManager::TrackOutcome(std::string_view event, std::string key,
                                                    std::string reason) const {
  const int attempts = node().Get<ButtonGamePlay>().NumberOfAttempts;
  Analytics().TrackEvent(
      event, shell::TextParameters{{"World", std::to_string(currentChallengeInfo->World)},
                                   {"Total attempts", std::to_string(attempts)},
                                   {std::move(key), std::move(reason)}});
}

}  // namespace puzzle
