#include "hub/guest.h"

#include "base/text.h"
#include "state/app_data.h"
#include "state/device/device_helper.h"

namespace hub {
namespace {

using state::DeviceHelper;

constexpr char kGuestPrefix[] = "guest_";
constexpr std::size_t kNameDigits = 8;

}  // namespace

std::string DeviceGuestId() { return kGuestPrefix + DeviceHelper::GetDeviceId(); }

std::string DeviceGuestUserId() { return DeviceHelper::CalculateMD5Hash(DeviceGuestId()); }

std::string DeviceGuestName() {
  return kGuestPrefix + base::LastCharacters(DeviceHelper::GetDeviceId(), kNameDigits);
}

std::string GuestPicturePath() { return state::AppData::DataPath("/player_avatar.png"); }

}  // namespace hub
