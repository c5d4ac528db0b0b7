// The one way out for usage events. Reporters pass raw counts under the names of events.h; the
// helper turns them into bucket labels on their way to the platform's sink.
//
//   AnalyticsHelper::Instance().TrackEvent(events::kGoals, NumberParameters{{"Total", 12}});
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/services/analytics/events.h"
#include "shell/services/analytics/parameters.h"
#include "shell/services/mono_singleton.h"

namespace shell {

class AnalyticsHelper : public MonoSingleton<AnalyticsHelper> {
 public:
  void TrackEvent(std::string_view name);
  void TrackEvent(std::string_view name, int value);
  void TrackEvent(std::string_view name, std::string_view value);
  void TrackEvent(std::string_view name, std::string_view key, int value);
  void TrackEvent(std::string_view name, std::string_view key, std::string_view value);
  void TrackEvent(std::string_view name, const TextParameters& parameters);
  void TrackEvent(std::string_view name, const NumberParameters& parameters);

  // Straight to the sink, without conversion.
  static void Log(std::string_view name, const TextParameters& parameters,
                  bool isAppFlyerEvent = false);
  static void PrintParameters(std::string_view name, const TextParameters& parameters);

  // Once per installation, for whichever home-screen button is pressed first.
  void TrackHomeFirstClick(std::string_view button);
  // Reports the days since the first launch, unless the preference `flag` says it has been done.
  void TrackFirstTime(std::string_view name, std::string_view flag);

  void AddOrRemoveFromFavouriteEvent(std::string_view name, int count, int world,
                                     std::string_view sourceScreen);
  void OnChallengeSent(int totalFriends, int selectedFriends, std::int64_t totalGems, int world,
                       bool isOwner);
  void ChallengeResponse(std::string_view name, std::string_view sourceScreen,
                         int pendingChallenges, int totalFriends, std::int64_t totalGems,
                         int world);
  // The same, for the screen in front and the current player's counts.
  void ChallengeResponse(std::string_view name, int world);
  void ChallengeResultResponse(std::string_view name, int pendingChallenges, std::int64_t totalGems,
                               int world, std::string_view reason);
  void StoreEvent(std::string_view name, std::string_view sourceScreen, std::int64_t gems);
  void StoreEvent(std::string_view name, std::string_view sourceScreen, std::int64_t gems,
                  std::string_view skuName, std::string_view tab);
};

}  // namespace shell
