/*
 * Reads and writes the shared settings, choosing the store by type and storage: protected texts go
 * to SecretStore, everything else to Preferences. Get and Set build the stored key the same way,
 * so a value is found where it was put. The AppSettings helpers wrap a key known only at run time
 * in a temporary Setting and go the same path.
 */
#include "state/app_settings.h"

#include "base/clock.h"
#include "base/service.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"
#include "state/app_data.h"

namespace state {
namespace {

using platform::Preferences;
using platform::SecretStore;

constexpr std::chrono::days kAvatarLifetime{2};

template <class T>
std::string StoredKey(const Setting<T>& setting) {
  std::string key(setting.key);
  // With version 1.36, "game_count" is stored as "game_count1.36", so the next version finds
  // nothing and starts from the default.
  if (setting.storage == Setting<T>::kPerVersion) key += AppData::VERSION;
  return key;
}

// The suffix keeps the time apart from the buddy hash, which is stored under the bare id.
std::string AvatarTimeKey(std::string_view friend_id) { return std::string(friend_id) + "_Timer"; }

}  // namespace

template <class T>
T Setting<T>::Get() const {
  const std::string name = StoredKey(*this);
  if constexpr (std::is_same_v<T, std::string>) {
    const std::string text = storage == kProtected ? base::Use<SecretStore>().Get(name).value_or("")
                                                   : base::Use<Preferences>().GetString(name);
    // A missing secret and an empty text end up the same here, so storing "" resets a text to its
    // default.
    return text.empty() ? std::string(fallback) : text;
  } else if constexpr (std::is_same_v<T, float>) {
    return base::Use<Preferences>().GetFloat(name, fallback);
  } else {
    return static_cast<T>(base::Use<Preferences>().GetInt(name, fallback));
  }
}

template <class T>
void Setting<T>::Set(const T& value) const {
  const std::string name = StoredKey(*this);
  if constexpr (std::is_same_v<T, std::string>) {
    storage == kProtected ? base::Use<SecretStore>().Set(name, value)
                          : base::Use<Preferences>().SetString(name, value);
  } else if constexpr (std::is_same_v<T, float>) {
    base::Use<Preferences>().SetFloat(name, value);
  } else {
    base::Use<Preferences>().SetInt(name, value);
  }
}

// The bodies of Get and Set are in this file, so other files can link to these four types alone; a
// new type needs its own line here.
template struct Setting<bool>;
template struct Setting<int>;
template struct Setting<float>;
template struct Setting<std::string>;

std::string AppSettings::GetBuddyHash(std::string_view buddy_id) { return Text{buddy_id}.Get(); }

void AppSettings::SetBuddyHash(std::string_view buddy_id, const std::string& hash) {
  Text{buddy_id}.Set(hash);
}

float AppSettings::GetAvatarTime(std::string_view friend_id) {
  return GetValueOrDefault(AvatarTimeKey(friend_id), 0.f);
}

void AppSettings::SetAvatarTime(std::string_view friend_id) {
  const double expiry = base::ToAutomationDate(base::Now() + kAvatarLifetime);
  // The cast selects Setting<float>, matching GetAvatarTime; a double has no instantiation above.
  // For a date near 45,000 a float moves in steps of 1/256 day, about six minutes.
  AddOrUpdateValue(AvatarTimeKey(friend_id), static_cast<float>(expiry));
}

std::string AppSettings::GetDownloadedThemeHash(std::string_view key) { return Text{key}.Get(); }

void AppSettings::SetDownloadedThemeHash(std::string_view key, const std::string& hash) {
  // The key goes in without a prefix, as for buddy hashes and dealer images, so ids must differ
  // among the three and from the fixed keys.
  Text{key}.Set(hash);
}

std::string AppSettings::GetDealerImageUrl(std::string_view key) { return Text{key}.Get(); }

void AppSettings::SetDealerImageUrl(std::string_view key, const std::string& url) {
  Text{key}.Set(url);
}

// These settings have no default text, so after this each reads as empty. The token is cleared in
// the protected store, as its Setting directs.
void AppSettings::clearFbLoginCredentials() {
  FacebookAccountId.Set("");
  FacebookAccessToken.Set("");
  FacebookTokenExpirationTime.Set("");
}

void AppSettings::ClearGoogleLoginCredentials() {
  GoogleAccountId.Set("");
  GoogleAccessToken.Set("");
}

}  // namespace state
