/*
 * Plays rewarded videos from two ad services and credits a life for a finished one. On the first
 * path, PlayVideo shows a loaded video or starts a short wait; a load signal during the wait shows
 * the video early and stops the wait. The second path polls its service frame by frame until the
 * zone is ready, then learns the outcome through a callback. Both credit the life through one
 * helper, which adds nothing when the lives are full.
 */
#include "shell/store/ad_helper.h"

#include "base/log.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/analytics/analytics_helper.h"
#include "social/lives/lives_manager.h"
#include "state/app_data.h"

namespace shell {
namespace {

using platform::AdService;
using platform::RewardedVideo;

constexpr auto kLoadingGrace = 2.5s;
constexpr char kNoVideo[] = "No Video To Show, Try again later.";

RewardedVideo& Video() { return base::Use<RewardedVideo>(); }
AdService& Service() { return base::Use<AdService>(); }

// False when the lives are full.
bool GiveLife() {
  auto& lives = social::LivesManager::Instance();
  if (lives.GetAmountOfLives() >= lives.GetMaxLives()) return false;
  lives.IncreaseLife();
  state::QueueToast("Added 1 Life.");
  return true;
}

void ReportResult(std::string_view result) {
  AnalyticsHelper::Instance().TrackEvent(events::kRewardedVideo, "Result", result);
}

}  // namespace

void AdHelper::OnCreate() {
  RewardedVideo& video = Video();
  ListenForLife(video.Loaded, &AdHelper::HandleRewardBasedVideoLoaded);
  ListenForLife(video.FailedToLoad, &AdHelper::HandleRewardBasedVideoFailedToLoad);
  ListenForLife(video.Rewarded, &AdHelper::HandleRewardBasedVideoRewarded);

  // The handler keeps only the pointer `name`, so callers must pass a string that lives as long as
  // the connection, as these literals do.
  const auto only_log = [this](base::Signal<>& event, const char* name) {
    ListenForLife(event,
                  [name] { base::LogInfo("HandleRewardBasedVideo{} event received", name); });
  };
  only_log(video.Opening, "Opened");
  only_log(video.Started, "Started");
  only_log(video.Closed, "Closed");
  only_log(video.LeavingApplication, "LeftApplication");
}

void AdHelper::PlayVideo() {
  if (Video().IsLoaded()) return Video().Show();
  // Kept in waiting_ so that HandleRewardBasedVideoLoaded can stop it.
  Restart(waiting_, WaitForVideo());
}

void AdHelper::RequestRewardBasedVideo() {
  if (ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt() || Video().IsLoaded()) return;
  Video().Load(state::AppData::VideoRewardUnitId);
}

engine::Routine AdHelper::WaitForVideo() {
  RequestRewardBasedVideo();
  waitingForVideo = true;
  co_await engine::Wait(kLoadingGrace);
  // Reached only if the load handler has not already shown a video and stopped this routine.
  if (Video().IsLoaded()) {
    Video().Show();
  } else {
    state::QueueToast(kNoVideo);
  }
  waitingForVideo = false;
}

void AdHelper::HandleRewardBasedVideoLoaded() {
  base::LogInfo("HandleRewardBasedVideoLoaded event received.");
  // The flag is cleared as it is read. A video loaded ahead of need, such as the one requested
  // after a reward, finds it false and stays unshown until PlayVideo.
  if (!std::exchange(waitingForVideo, false)) return;
  // Otherwise the wait would run out behind the playing video and could queue the no-video toast.
  waiting_.Stop();
  Video().Show();
}

void AdHelper::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  base::LogInfo("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

void AdHelper::HandleRewardBasedVideoRewarded(const RewardedVideo::Reward& reward) {
  base::LogInfo("HandleRewardBasedVideoRewarded event received for {} {}", reward.amount,
                reward.type);
  // The reward's amount is only logged: it is one life whatever the network reports.
  GiveLife();
  waitingForVideo = false;
  // So that the next one is there before it is needed.
  RequestRewardBasedVideo();
}

void KettoAdHelper::InitKettoAds() { Service().Initialize(state::AppData::KettoVideoRewardUnitId); }

void KettoAdHelper::ShowAd(std::string zone) {
  if (!Service().IsInitialized()) InitKettoAds();
  StartRoutine(ShowAdWhenReady(std::move(zone)));
}

// `zone` is taken by value because the coroutine goes on after ShowAd has returned.
engine::Routine KettoAdHelper::ShowAdWhenReady(std::string zone) {
  for (engine::Seconds waited = 0s; !Service().IsReady(zone);) {
    // Frame times add up to the limit: at 0.02s a frame, a limit of 5s is reached after about 250
    // frames.
    waited += engine::Seconds(engine::Time().delta);
    if (waited >= MaxAdWaitTime) {
      state::QueueToast(kNoVideo);
      ReportResult("No video");
      co_return;
    }
    co_await engine::NextFrame();
  }
  Service().Show(zone, AdCallbackhandler);
}

void KettoAdHelper::AdCallbackhandler(AdService::Result result) {
  switch (result) {
    case AdService::Result::Finished:
      // A video finished with full lives adds nothing and reports nothing.
      if (GiveLife()) ReportResult("Life added successfully");
      break;
    case AdService::Result::Skipped:
      ReportResult("Skipped");
      state::QueueToast("Skipped :(");
      break;
    case AdService::Result::Failed:
      ReportResult("Error");
      state::QueueToast("Failed :(");
      break;
  }
}

// Puts back the scale found on entry, not 1, so a game that was slowed or paused stays so. The
// routine must run to its end for that.
engine::Routine KettoAdHelper::WaitForAd() {
  const float time_scale = engine::TimeScale();
  engine::SetTimeScale(0);
  while (Service().IsShowing()) co_await engine::NextFrame();
  engine::SetTimeScale(time_scale);
}

}  // namespace shell
