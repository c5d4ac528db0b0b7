// One installation of the game on a desktop: its data folder, and the preferences, protected
// store and device that stand on it. All three are provided for as long as it lives.
#pragma once

#include <string>

#include "base/service.h"
#include "platform/desktop_device.h"
#include "platform/file_preferences.h"
#include "platform/sealed_secret_store.h"

namespace platform {

// "tazumo" in the user's XDG data folder.
std::string DefaultDataFolder();

class Installation {
 public:
  // Creates the folder when it is missing. One that cannot be written is logged, and no more.
  explicit Installation(const std::string& data_folder);

 private:
  const std::string folder_;
  FilePreferences preferences_{folder_};
  SealedSecretStore secrets_{folder_};
  DesktopDevice device_{folder_, secrets_};

  base::Provided<Preferences> provided_preferences_{preferences_};
  base::Provided<SecretStore> provided_secrets_{secrets_};
  base::Provided<Device> provided_device_{device_};
};

}  // namespace platform
