/*
 * Describes the machine through system calls and leaves the screen saver to SDL. The id is settled
 * once, in the constructor, while the machine's description is asked for anew at each call.
 * Numbers are grouped with a comma unless SetLocale has found another separator.
 */
#include "platform/desktop_device.h"

#include <SDL_video.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <locale>
#include <stdexcept>

#include "base/crypto.h"
#include "base/log.h"
#include "platform/secret_store.h"

namespace platform {
namespace {

constexpr std::string_view kIdKey = "device_id";
// A guest's name shows the end of the id, and the rest must still make a strong password.
constexpr std::size_t kIdBytes = 16;

// An id from the environment comes first and is not stored, so unsetting the variable brings the
// stored id back. An empty variable counts as unset.
std::string FindOrMakeId(SecretStore& secrets) {
  if (const char* given = std::getenv("TAZUMO_DEVICE_ID"); given && *given) return given;
  if (auto stored = secrets.Get(kIdKey)) return *stored;
  std::string id = base::ToHex(base::RandomBytes(kIdBytes));
  secrets.Set(kIdKey, id);
  return id;
}

// With no gallery and no camera there is nothing to choose from.
class EmptyImagePicker : public ImagePicker {
 public:
  void SetListener(std::string_view) override {}
  void SetSource(Source) override {}
  void SetMedia(Media) override {}
  void Show(std::string_view, std::string_view) override {
    base::LogInfo("This device has no image picker");
  }
  std::string ImagePath() const override { return {}; }
  bool CanUseCamera() const override { return false; }
};

}  // namespace

DesktopDevice::DesktopDevice(std::string data_folder, SecretStore& secrets)
    : data_folder_(std::move(data_folder)), id_(FindOrMakeId(secrets)) {}

DeviceInfo DesktopDevice::Info() const {
  // Zeroed, so that the fields read as empty strings should uname fail.
  utsname system{};
  uname(&system);
  return {.name = system.nodename,
          .model = fmt::format("Desktop {}", system.machine),
          .operating_system = fmt::format("{} {}", system.sysname, system.release)};
}

void DesktopDevice::KeepAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::Vibrate() { base::LogInfo("This device cannot vibrate"); }

void DesktopDevice::StartLocationService() { base::LogInfo("This device has no location service"); }

void DesktopDevice::SetLocale() {
  try {
    // The empty name picks the locale set in the environment; the constructor throws when that one
    // is not installed, and the separator stays as it was.
    group_separator_ = std::use_facet<std::numpunct<char>>(std::locale("")).thousands_sep();
  } catch (const std::runtime_error&) {
    base::LogInfo("The player's locale is not installed");
  }
}

std::string DesktopDevice::FormatNumber(std::int64_t number) const {
  constexpr int kGroupSize = 3;
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Going from the right keeps the positions still to come valid: 1250000 gets a separator at 4
  // and then at 1, giving 1,250,000. For -250 the first position is 1, which is not past the sign,
  // so none is added.
  for (int at = static_cast<int>(text.size()) - kGroupSize; at > first_digit; at -= kGroupSize) {
    text.insert(at, 1, group_separator_);
  }
  return text;
}

std::unique_ptr<ImagePicker> DesktopDevice::CreateImagePicker() {
  return std::make_unique<EmptyImagePicker>();
}

}  // namespace platform
