// The device as the game sees it: its id, its network, its way of writing numbers. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace state {

class DeviceHelper {
 public:
  // In lower case. A guest's password is made from it, so it is never logged.
  static std::string GetDeviceId();
  static std::string GetApplicationVersion();
  // 32 lower-case hexadecimal digits.
  static std::string CalculateMD5Hash(std::string_view text);
};

// Whether there is a network, as the game last learned it. The first read asks the platform, and
// from then on the hub reports each change.
class DeviceNetworkInformation {
 public:
  static bool IsNetworkAvailable();
  static void SetIsNetworkAvailable(bool available);
};

class NumberFormatter {
 public:
  static std::string FormatNumber(std::int64_t number);
  // A text that is no whole number comes back as it is.
  static std::string FormatNumber(std::string_view text);
  static void SetLocale();
};

}  // namespace state
