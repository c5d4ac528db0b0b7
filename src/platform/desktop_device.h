// A desktop as the game's device. It has no push service, vibrator, location or camera.
#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

class SecretStore;

class DesktopDevice : public Device {
 public:
  // The id is TAZUMO_DEVICE_ID when that is set, or else a random one kept in `secrets`.
  DesktopDevice(std::string data_folder, SecretStore& secrets);

  std::string Id() const override { return id_; }
  DeviceInfo Info() const override;
  std::string DataFolder() const override { return data_folder_; }
  std::optional<std::string> PushToken() const override { return std::nullopt; }

  void KeepAwake(bool awake) override;
  void Vibrate() override;

  bool IsLocationPermissionGranted() const override { return false; }
  void StartLocationService() override;
  LocationStatus LocationServiceStatus() const override { return LocationStatus::kSwitchedOff; }

  void SetLocale() override;
  std::string FormatNumber(std::int64_t number) const override;

  std::unique_ptr<ImagePicker> CreateImagePicker() override;

 private:
  const std::string data_folder_;
  const std::string id_;
  char group_separator_ = ',';
};

}  // namespace platform
