// Who a guest is: everything follows from the device's id.
#pragma once

#include <string>

namespace hub {

// The preferences that hold the guest's given name and the one the player chose.
inline constexpr char kPlayerNameKey[] = "PlayerName";
inline constexpr char kGuestNameKey[] = "GuestName";

// "guest_" and the device id. It is the guest's password, so it is never shown or logged.
std::string DeviceGuestId();
// The id by which the server and the database know this device's guest.
std::string DeviceGuestUserId();
// "guest_" and the end of the device id.
std::string DeviceGuestName();
std::string GuestPicturePath();

}  // namespace hub
