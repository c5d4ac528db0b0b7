/*
 * Answers questions about the device by passing them to the platform service, and remembers one
 * answer, the network state, between calls.
 */
#include "state/device/device_helper.h"

#include "base/crypto.h"
#include "base/numbers.h"
#include "base/run_state.h"
#include "base/service.h"
#include "base/text.h"
#include "platform/device.h"
#include "state/app_data.h"
#include "state/util/util.h"

namespace state {
namespace {

// Empty means that nobody has asked or reported yet, which differs from a known false.
auto& network_available = base::RunState<std::optional<bool>>();

}  // namespace

std::string DeviceHelper::GetDeviceId() {
  return base::ToLower(base::Use<platform::Device>().Id());
}

std::string DeviceHelper::GetApplicationVersion() { return AppData::VERSION; }

std::string DeviceHelper::CalculateMD5Hash(std::string_view text) { return base::Md5Hex(text); }

// The platform is asked only while the state is empty; if a report arrives first, it is never
// asked.
bool DeviceNetworkInformation::IsNetworkAvailable() {
  if (!network_available) network_available = Util::IsNetworkAvailable();
  return *network_available;
}

void DeviceNetworkInformation::SetIsNetworkAvailable(bool available) {
  network_available = available;
}

std::string NumberFormatter::FormatNumber(std::int64_t number) {
  return base::Use<platform::Device>().FormatNumber(number);
}

// "1200" is parsed and formatted as a number, while "abc" comes back unchanged.
std::string NumberFormatter::FormatNumber(std::string_view text) {
  const auto number = base::ParseInt64(text);
  return number ? FormatNumber(*number) : std::string(text);
}

void NumberFormatter::SetLocale() { base::Use<platform::Device>().SetLocale(); }

}  // namespace state
