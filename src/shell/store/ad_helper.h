// Rewarded videos: one life for a video watched to its end.
#pragma once

#include <string>

#include "base/service.h"
#include "platform/ads.h"
#include "shell/services/mono_singleton.h"
#include "state/ports.h"

namespace shell {

// Plays the ad network's videos, for the out-of-lives dialog.
class AdHelper : public MonoSingleton<AdHelper>, public state::AdsPort {
 public:
  bool waitingForVideo = false;

  // At once if a video is loaded; otherwise it waits a moment for one.
  void PlayVideo();
  void RequestRewardBasedVideo();
  void Reset() override { waitingForVideo = false; }

 private:
  void OnCreate() override;

  engine::Routine WaitForVideo();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoRewarded(const platform::RewardedVideo::Reward& reward);

  engine::RoutineSlot waiting_;
  base::Provided<state::AdsPort> port_{*this};
};

// Plays the second service's videos.
class KettoAdHelper : public MonoSingleton<KettoAdHelper> {
 public:
  engine::Seconds MaxAdWaitTime = 5s;

  void InitKettoAds();
  // An empty `zone` is the default placement.
  void ShowAd(std::string zone);
  // Stops game time for as long as an ad is showing.
  engine::Routine WaitForAd();

 private:
  static void AdCallbackhandler(platform::AdService::Result result);

  engine::Routine ShowAdWhenReady(std::string zone);
};

}  // namespace shell
