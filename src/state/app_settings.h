// The settings that several parts of the game share, each with its key, type and default:
//
//   if (AppSettings::PushNotificationOn.Get()) ...
//   AppSettings::GuestName.Set(name);
//
// A flag that only one component knows goes to platform::Preferences directly. Safe from any
// thread.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace state {

// A bool, int, float or std::string. A bool is stored as 1 or 0, and an empty text reads as the
// default.
template <class T>
struct Setting {
  enum Storage {
    kPlain,
    kPerVersion,  // The key ends in the game's version, so that a new version starts afresh.
    kProtected,   // A text kept in the protected store.
  };

  T Get() const;
  void Set(const T& value) const;

  std::string_view key;
  std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback{};
  Storage storage = kPlain;
};

class AppSettings {
 public:
  using Flag = Setting<bool>;
  using Count = Setting<int>;
  using Real = Setting<float>;
  using Text = Setting<std::string>;

  // Signing in.
  static constexpr Text FacebookAccountId{"FBAccountIdKey"};
  static constexpr Text FacebookAccessToken{"FBAccessTokenKey", "", Text::kProtected};
  static constexpr Text FacebookTokenExpirationTime{"FBExpirationDateKey"};
  static constexpr Text GoogleAccountId{"GoogleAccountIdKey"};
  static constexpr Text GoogleAccessToken{"GoogleAccessTokenKey", "", Text::kProtected};
  // It is also the guest's password.
  static constexpr Text GuestId{"guest_id", "", Text::kProtected};
  static constexpr Text GuestName{"GuestNameKey"};
  static constexpr Text GuestImagePath{"GuestImageKey"};
  static constexpr Text PreviousServer{"server"};
  static constexpr Count PreviousPort{"port"};
  static constexpr Text FirstLoggedInTime{"FirstLoggedInTime", "", Text::kPerVersion};
  static constexpr Flag IsFirstTimeLaunched{"launchedFirst", true};

  // Notifications and links.
  static constexpr Flag PushNotificationOn{"ToastSetting", true};
  static constexpr Text PushToken{"UriSetting"};
  static constexpr Text DeepLink{"deeplink"};
  static constexpr Flag isChatON{"EnableChat", true};
  static constexpr Flag IsFriendsNotificationActivityEnabled{"friendNotificationActivity", true};
  static constexpr Flag IsPlayerNotificationActivityEnabled{"playerNotificationActivity", true};
  static constexpr Flag IsGameRequestSoundEnabled = IsPlayerNotificationActivityEnabled;

  // Sound and vibration.
  static constexpr Flag EnableSound{"EnableSound", true};
  static constexpr Flag IsGameSoundEnabled{"gameSoundEnabled", true};
  static constexpr Flag IsTimeOverSoundEnabled{"timeOverSound", true};
  static constexpr Flag IsPlayerTurnSoundSoundEnabled{"playerTurnSoundEnabled", true};
  static constexpr Flag IsGameEffectSoundsEnabled{"gameEffectsSoundsEnabled", true};
  static constexpr Flag IsPlayerTurnVibrateEnabled{"EnableVibration", true};
  static constexpr Real GameVolume{"gameSoundVolume", 1.f};

  // Asking for a rating.
  static constexpr Count NumberOfGamesPlayed{"NumberOfTimesLoggedIn", 0, Count::kPerVersion};
  static constexpr Count GameCount{"game_count", 0, Count::kPerVersion};
  static constexpr Flag AlreadyShownRateAndReview{"AlreadyShownRateAndReviewDialogue", false,
                                                  Flag::kPerVersion};
  static constexpr Flag DoNotShowAgainRateAndReview{"dont_show_again", false, Flag::kPerVersion};

  // Downloaded content. The level set "default" is the built-in one.
  static constexpr Text CurrentLevelHashKey{"default", "default"};
  static constexpr Text CurrentLevelFileModifiedHash{"file_modified_hash"};
  static constexpr Text DealerStoreHash{"dealerStoreHash"};
  static constexpr Text GiftsHash{"giftsHash"};
  static constexpr Text SelectedTheme{"selectedTheme"};

  template <class T>
  static void AddOrUpdateValue(std::string_view key, const T& value) {
    Setting<T>{key}.Set(value);
  }
  template <class T>
  static T GetValueOrDefault(std::string_view key, const T& fallback) {
    return Setting<T>{key, fallback}.Get();
  }

  // The hash of a friend's profile card.
  static std::string GetBuddyHash(std::string_view buddy_id);
  static void SetBuddyHash(std::string_view buddy_id, const std::string& hash);
  // When a friend's cached picture expires, as an automation date; 0 when none was cached.
  static float GetAvatarTime(std::string_view friend_id);
  // The picture is good for two days from now.
  static void SetAvatarTime(std::string_view friend_id);
  static std::string GetDownloadedThemeHash(std::string_view key);
  static void SetDownloadedThemeHash(std::string_view key, const std::string& hash);
  static std::string GetDealerImageUrl(std::string_view key);
  static void SetDealerImageUrl(std::string_view key, const std::string& url);

  static void clearFbLoginCredentials();
  static void ClearGoogleLoginCredentials();
};

}  // namespace state
