// What the install notifier remembers, and what it asks about the device.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/preferences.h"
#include "state/app_data.h"
#include "state/device/device_helper.h"

namespace state::install_referrer {

// Where the game was installed from, and who has been told. Writes may come from any thread; they
// wait in a queue, and each frame stores the oldest.
class LocalStorage : public engine::Component {
 public:
  static constexpr char GAME_OBJECT_NAME[] = "vonsk_install_referrer_notifier_game_object";
  static constexpr std::string_view INSTALL_REFFERS_KEY = "com.vonsk.installnotifier.referrers";
  static constexpr std::string_view SERVER_NOTIFIED_KEY =
      "com.vonsk.installnotifier.server_notified";
  static constexpr std::string_view USER_NOTIFIED_KEY = "com.vonsk.installnotifier.user_notified";

  // Main thread only. The first call makes the unseen node that it lives on.
  static LocalStorage& Instance();

  std::string StoredReferrer() const;
  bool IsServerNotified() const { return ReadFlag(SERVER_NOTIFIED_KEY); }
  bool IsUserNotifiedOnServer() const { return ReadFlag(USER_NOTIFIED_KEY); }

  void SetStoredReferrer(std::string referrer);
  void SetIsServerNotified(bool notified);
  void SetIsUserNotifiedOnServer(bool notified);

 private:
  struct ProcessEvent {
    std::string_view key;
    platform::Preferences::Value value;
  };

  void OnUpdate() override;

  static bool ReadFlag(std::string_view key);
  void RunOnMainThread(ProcessEvent event);

  std::mutex mutex_;
  std::deque<ProcessEvent> queue_;
};

// The notifier does not watch the network, and knows no package or carrier.
struct Helper {
  static std::string GetApplicationPackageName() { return {}; }
  static std::string GetAppVersionName() { return {}; }
  static std::string GetOperator() { return {}; }
  static bool IsNetworkAvailable() { return true; }

  static std::string getDeviceOEM() { return AppData::DEVICE_VENDOR_NAME(); }
  static std::string GetOSVersion() { return AppData::DEVICE_OS_VERSION(); }
  static std::string GetDeviceModel() { return AppData::DEVICE_MODEL_NAME(); }
  static std::string GetDeviceId() { return DeviceHelper::GetDeviceId(); }
  static std::string CalculateMD5Hash(std::string_view text) {
    return DeviceHelper::CalculateMD5Hash(text);
  }
};

}  // namespace state::install_referrer
