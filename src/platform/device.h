// The machine the game runs on. Reach it with base::Use<platform::Device>().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Lets the player choose a picture from the gallery or take one.
class ImagePicker {
 public:
  enum class Source { kCameraRoll, kPhotoLibrary, kCameraFront, kCameraBack };
  enum class Media { kImage, kVideo };

  virtual ~ImagePicker() = default;

  // The name of the scene object that is told of the choice.
  virtual void SetListener(std::string_view listener) = 0;
  virtual void SetSource(Source source) = 0;
  virtual void SetMedia(Media media) = 0;
  virtual void Show(std::string_view data_folder, std::string_view image_folder) = 0;
  // Empty while nothing is chosen.
  virtual std::string ImagePath() const = 0;
  virtual bool CanUseCamera() const = 0;
};

struct DeviceInfo {
  std::string name;
  std::string model;
  std::string operating_system;
};

enum class LocationStatus { kSwitchedOff, kStopped, kInitializing, kRunning, kFailed };

class Device {
 public:
  virtual ~Device() = default;

  // The same at every launch. A guest's password is made from it, so it is never logged.
  virtual std::string Id() const = 0;
  virtual DeviceInfo Info() const = 0;
  // Where everything that outlives a run is kept; no slash at its end. Safe from any thread.
  virtual std::string DataFolder() const = 0;
  virtual std::optional<std::string> PushToken() const = 0;

  virtual void KeepAwake(bool awake) = 0;
  virtual void Vibrate() = 0;

  virtual bool IsLocationPermissionGranted() const = 0;
  virtual void StartLocationService() = 0;
  virtual LocationStatus LocationServiceStatus() const = 0;

  // Takes up the player's regional settings, for FormatNumber.
  virtual void SetLocale() = 0;
  // With the digits grouped, as in "1,250,000".
  virtual std::string FormatNumber(std::int64_t number) const = 0;

  virtual std::unique_ptr<ImagePicker> CreateImagePicker() = 0;
};

}  // namespace platform
