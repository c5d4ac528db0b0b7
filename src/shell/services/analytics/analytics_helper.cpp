/*
 * Sends usage events to the platform's sink by two routes. The TrackEvent overloads pass their
 * arguments on to the one that takes text parameters, which runs converters::Convert and gives the
 * result to Log. The reporters for favourites, challenges and the store label their own counts
 * with the bucket functions and call Log directly, so Convert's rules do not touch them.
 * TrackHomeFirstClick and TrackFirstTime put a saved mark in front of a TrackEvent call, so that a
 * later call finds the mark and stops.
 */
#include "shell/services/analytics/analytics_helper.h"

#include "base/log.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/analytics/buckets.h"
#include "shell/services/analytics/converters.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"

namespace shell {

using namespace buckets;

// The list type is spelled out because a bare {} would fit several overloads. A converter may
// still fill the empty list, as the one for kLifeRequestSent does.
void AnalyticsHelper::TrackEvent(std::string_view name) { TrackEvent(name, TextParameters{}); }

// A value without a key travels under kLoneValue. Converters such as CreateSuccess read it by
// position, through LoneNumber, and so do not depend on that key.
void AnalyticsHelper::TrackEvent(std::string_view name, int value) {
  TrackEvent(name, converters::kLoneValue, value);
}

void AnalyticsHelper::TrackEvent(std::string_view name, std::string_view value) {
  TrackEvent(name, converters::kLoneValue, value);
}

// Numbers travel as decimal text, which the converters parse back before they label them.
void AnalyticsHelper::TrackEvent(std::string_view name, std::string_view key, int value) {
  TrackEvent(name, key, std::to_string(value));
}

void AnalyticsHelper::TrackEvent(std::string_view name, std::string_view key,
                                 std::string_view value) {
  TrackEvent(name, TextParameters{{std::string(key), std::string(value)}});
}

void AnalyticsHelper::TrackEvent(std::string_view name, const NumberParameters& parameters) {
  TextParameters texts;
  for (const auto& [key, value] : parameters) texts.emplace_back(key, std::to_string(value));
  TrackEvent(name, texts);
}

// The conversion happens inside the guarded call too, as it may read preferences and player state.
// The lambda holds its arguments by reference, so it must have run by the time this method
// returns.
void AnalyticsHelper::TrackEvent(std::string_view name, const TextParameters& parameters) {
  Guarded([&] { Log(name, converters::Convert(name, parameters)); });
}

void AnalyticsHelper::Log(std::string_view name, const TextParameters& parameters,
                          bool isAppFlyerEvent) {
  // Without a sink the event is dropped, not queued for later.
  if (auto* sink = base::Find<platform::AnalyticsSink>()) {
    sink->Record({std::string(name), parameters, isAppFlyerEvent});
  }
}

void AnalyticsHelper::PrintParameters(std::string_view name, const TextParameters& parameters) {
  base::LogError("event : {}", name);
  for (const auto& [key, value] : parameters) base::LogError("key: {}, value: {}", key, value);
}

void AnalyticsHelper::TrackHomeFirstClick(std::string_view button) {
  auto& saved = PuzzleState();
  if (saved.HomeScreenFirstClick != 0) return;
  TrackEvent(events::kHomeFirstClick, "Button Name", button);
  // The mark is set even if Log found no sink, so that click still uses up the one report.
  saved.SetHomeScreenFirstClick();
}

void AnalyticsHelper::TrackFirstTime(std::string_view name, std::string_view flag) {
  auto& preferences = base::Use<platform::Preferences>();
  if (preferences.GetInt(flag) != 0) return;
  // The key must match the one in LogFirstTimeEvents. For an event name with the first-time
  // prefix, 4 days leave as "3-5".
  TrackEvent(name, "Days taken", DaysSinceFirstLaunch());
  preferences.SetInt(flag, 1);
}

// The world is written as passed, so 2 gives "World 2".
void AnalyticsHelper::AddOrRemoveFromFavouriteEvent(std::string_view name, int count, int world,
                                                    std::string_view sourceScreen) {
  Log(name, {{"Levels in Favorite", GetWorldLevelsRange(count)},
             {"World", "World " + std::to_string(world)},
             {"Screen Source", std::string(sourceScreen)}});
}

void AnalyticsHelper::OnChallengeSent(int totalFriends, int selectedFriends, std::int64_t totalGems,
                                      int world, bool isOwner) {
  Log(events::kChallengeSent, {{"Total Game friends", GetTotalFriendsRange(totalFriends)},
                               {"Total Friends selected", GetSelectedFriendsRange(selectedFriends)},
                               {"Gems", GetGemsRange(totalGems)},
                               {"World", std::to_string(world)},
                               {"IsOwner", TrueOrFalse(isOwner)}});
}

// Here the world is an index from 0, so 2 gives "World 3". It is widened before the addition, so
// the largest int cannot overflow. The number of challenges played is read here, while the other
// counts come from the caller.
void AnalyticsHelper::ChallengeResponse(std::string_view name, std::string_view sourceScreen,
                                        int pendingChallenges, int totalFriends,
                                        std::int64_t totalGems, int world) {
  Log(name, {{"Screen Source", std::string(sourceScreen)},
             {"Total Challenge played", GetRangeForSentChallenges(ChallengesPlayed())},
             {"Pending challenges", GetPendingChallengeRange(pendingChallenges)},
             {"Total Game friends", GetTotalFriendsRange(totalFriends)},
             {"Gems", GetGemsRange(totalGems)},
             {"World", "World " + std::to_string(std::int64_t{world} + 1)}});
}

void AnalyticsHelper::ChallengeResponse(std::string_view name, int world) {
  ChallengeResponse(name, CommonCanvasManager::GetScreenSourceName(), PendingChallengeCount(),
                    GameFriendCount(), CurrentGems(), world);
}

void AnalyticsHelper::ChallengeResultResponse(std::string_view name, int pendingChallenges,
                                              std::int64_t totalGems, int world,
                                              std::string_view reason) {
  Log(name, {{"Pending challenges", GetPendingChallengeRange(pendingChallenges)},
             {"Gems", GetGemsRange(totalGems)},
             {"World", std::to_string(world)},
             {"Reason", std::string(reason)}});
}

void AnalyticsHelper::StoreEvent(std::string_view name, std::string_view sourceScreen,
                                 std::int64_t gems) {
  Log(name, {{"Store Screen Source", std::string(sourceScreen)}, {"Gems", GetGemsRange(gems)}});
}

// Only the gems are bucketed, so 30 leaves as "21-50". The SKU name and the tab go out as they
// are.
void AnalyticsHelper::StoreEvent(std::string_view name, std::string_view sourceScreen,
                                 std::int64_t gems, std::string_view skuName,
                                 std::string_view tab) {
  Log(name, {{"Store Screen Source", std::string(sourceScreen)},
             {"Gems", GetGemsRange(gems)},
             {"SKU name", std::string(skuName)},
             {"Tab", std::string(tab)}});
}

}  // namespace shell
