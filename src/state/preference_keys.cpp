/*
 * Decides whether a preference key belongs to the game by comparing it with four fixed tables: two
 * of whole keys, one of beginnings and one of endings. One match in any of them is enough. The
 * tables are kept by hand, so a component that starts to use a new key must add it here, or
 * outside text could be taken for a free key and overwrite the game's value. Nothing is read from
 * the stored preferences, so a key counts as taken even before it is first written.
 */
#include "state/preference_keys.h"

#include <algorithm>

#include "state/app_settings.h"

namespace state {
namespace {

using S = AppSettings;

// Compared as whole keys. Taking them from AppSettings means that a changed key text follows by
// itself, while a newly added setting still needs its own entry.
constexpr std::string_view kSettings[] = {S::FacebookAccountId.key,
                                          S::FacebookAccessToken.key,
                                          S::FacebookTokenExpirationTime.key,
                                          S::GoogleAccountId.key,
                                          S::GoogleAccessToken.key,
                                          S::GuestId.key,
                                          S::GuestName.key,
                                          S::GuestImagePath.key,
                                          S::PreviousServer.key,
                                          S::PreviousPort.key,
                                          S::IsFirstTimeLaunched.key,
                                          S::PushNotificationOn.key,
                                          S::PushToken.key,
                                          S::DeepLink.key,
                                          S::isChatON.key,
                                          S::IsFriendsNotificationActivityEnabled.key,
                                          S::IsPlayerNotificationActivityEnabled.key,
                                          S::EnableSound.key,
                                          S::IsGameSoundEnabled.key,
                                          S::IsTimeOverSoundEnabled.key,
                                          S::IsPlayerTurnSoundSoundEnabled.key,
                                          S::IsGameEffectSoundsEnabled.key,
                                          S::IsPlayerTurnVibrateEnabled.key,
                                          S::GameVolume.key,
                                          S::CurrentLevelHashKey.key,
                                          S::CurrentLevelFileModifiedHash.key,
                                          S::DealerStoreHash.key,
                                          S::GiftsHash.key,
                                          S::SelectedTheme.key};

// Those that one component keeps to itself.
constexpr std::string_view kPrivateKeys[] = {"W",
                                             "P",
                                             "PlayerName",
                                             "GuestName",
                                             "MusicButton",
                                             "EffectButton",
                                             "PushNotificationButton",
                                             "DisplayedWorld1Story",
                                             "FirstAppLaunchDateTime",
                                             "IsFirstAppLaunch",
                                             "AchievementExpiryTime",
                                             "AUTO_INCREMENT_ID",
                                             "ChallengeStartTime",
                                             "GemsCountForRetry",
                                             "RetryCount",
                                             "MaxRetryCount",
                                             "LevelMakingAttempted",
                                             "load_level"};

// A version, a user id or a number follows or precedes these.
constexpr std::string_view kBeginnings[] = {S::FirstLoggedInTime.key,
                                            S::NumberOfGamesPlayed.key,
                                            S::GameCount.key,
                                            S::AlreadyShownRateAndReview.key,
                                            S::DoNotShowAgainRateAndReview.key,
                                            "Cinematic_",
                                            "FirstTime",
                                            "Date",
                                            "lives",
                                            "com.vonsk."};
// For keys whose variable part comes first: "ShopFirstClick" and "42_Timer" both match. An empty
// string must never be entered here or in kBeginnings, because every key starts and ends with it.
constexpr std::string_view kEndings[] = {"FirstClick", "_Timer"};

}  // namespace

// The comparison is exact as to case and spaces, so a caller has to pass the key just as it would
// be stored, with any prefix already in place.
bool IsOwnPreferenceKey(std::string_view key) {
  // The beginnings reach further than the keys in use: "lives" claims "lives_42" but also
  // "livestream". That errs towards refusing a harmless key, which costs less than giving away one
  // of the game's own. A key that stands in more than one table does no harm, since only a match
  // matters.
  return std::ranges::count(kSettings, key) > 0 || std::ranges::count(kPrivateKeys, key) > 0 ||
         std::ranges::any_of(kBeginnings, [key](auto start) { return key.starts_with(start); }) ||
         std::ranges::any_of(kEndings, [key](auto end) { return key.ends_with(end); });
}

}  // namespace state
