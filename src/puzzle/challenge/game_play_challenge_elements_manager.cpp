#include "puzzle/challenge/game_play_challenge_elements_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "platform/http.h"
#include "platform/server_settings.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/feedback.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/puzzle_state.h"
#include "state/files/file_helper.h"
#include "challenges/challenges_time_counter.h"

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

std::shared_ptr<records::ChallengeInfo> ChallengeBeingPlayed() {
  const auto& challenge = hub::Hub().currentChallengeInfo;
  return IsChallengeLevel() && challenge && !challenge->Challengers.empty() ? challenge : nullptr;
}

bool EndsChallengeBeingPlayed(const records::CompletedChallenge& report) {
  const auto challenge = ChallengeBeingPlayed();
  return challenge && challenge->PuzzleId == report.PuzzleId &&
         challenge->Challengers.front().FbId == report.Challenger;
}

void GamePlayChallengeElementsManager::OnChallengerPressed() {
  if (challenger_) CommonCanvasManager::Instance().OpenUserProfile(challenger_);
}

engine::Routine GamePlayChallengeElementsManager::downloadFacebookPic(
    std::string fb_id, engine::Handle<ui::Image> picture, std::string path) {
  const std::string link =
      fmt::format("{}{}/picture?width=200&height=200",
                  base::Use<platform::ServerSettings>().picture_url, base::PercentEncode(fb_id));
  const auto download = base::Use<platform::Http>().Get(link);
  while (!download->IsDone()) co_await engine::NextFrame();
  const platform::HttpResponse& response = download->Response();
  if (!response.Ok()) {
    base::LogError("{} :Facebook pic download error {}  fbId 2 : {}", response.error, link, fb_id);
    co_return co_await engine::Wait(kPauseAfterError);
  }
  if (picture) picture->ShowEncoded(response.body);
  state::FileHelper::WriteAllBytes(path, response.body);
}

void GamePlayChallengeElementsManager::OnEnable() {
  isChallengeCompleted = false;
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
  challenger_ = hub::Hub().FriendStore.GetFriend(chat_id.substr(0, chat_id.find('@')));
  auto& canvas = CommonCanvasManager::Instance();
  ChallengerName->SetText(challenger_ ? challenger_->FriendName() : "");
  ChallengerName->SetVisible(challenger_ != nullptr);
  canvas.ShowAvatar(*ChallengerDp, challenger_ ? challenger_->AvatarImage() : nullptr);
  if (challenger_ && !challenger_->AvatarImage()) {
    canvas.DownloadFacebookPicViaVCard(*challenger_, *ChallengerDp, false);
  }
}

void GamePlayChallengeElementsManager::StartClock() {
  currentTimer = challenges::ChallengesTimeCounter::Instance().TimerOf(
      currentChallengeInfo->Challengers.front(), currentChallengeInfo->PuzzleId,
      records::ChallengedPuzzleType::RECEIVED);
  UpdateClock();
  InvokeRepeating("UpdateClock", kClockPeriod, kClockPeriod, [this] { UpdateClock(); });
}

void GamePlayChallengeElementsManager::UpdateClock() {
  Timer->SetText(challenges::FormatCountdown(currentTimer->RemainingTimeSpan));
}

void GamePlayChallengeElementsManager::ChangeFontColor(int world) {
  const engine::Color color = node().Get<ButtonGamePlay>().textColor.at(world);
  ChallengerName->SetColor(color);
  Timer->SetColor(color);
}

void GamePlayChallengeElementsManager::OnChallengeCompletedNotifySuccess(
    const records::CompletedChallenge& report) {
  if (!EndsChallengeBeingPlayed(report)) return;
  switch (report.Status) {
    case Outcome::Success:
      Toast("You have won this challenge");
      ChallengeElements->SetActive(false);
      isChallengeCompleted = true;
      return TrackOutcome(shell::events::kChallengeWin, "Won by (reason)", "Success");
    case Outcome::TimeOver:
      Toast("Sorry, Time Over");
      TrackOutcome(shell::events::kChallengeLose, "Lost by (reason)", "Timeout");
      break;
    case Outcome::GiveUp:
      CommonCanvasManager::Instance().MessageBox().ShowFailureMessage("", "");
      break;
  }
  shell::SceneSwitcher::Instance().SwitchToMenuScene(false);
}

void GamePlayChallengeElementsManager::TrackOutcome(std::string_view event, std::string key,
                                                    std::string reason) const {
  const int attempts = node().Get<ButtonGamePlay>().NumberOfAttempts;
  Analytics().TrackEvent(
      event, shell::TextParameters{{"World", std::to_string(currentChallengeInfo->World)},
                                   {"Total attempts", std::to_string(attempts)},
                                   {std::move(key), std::move(reason)}});
}

}  // namespace puzzle
