// What the hub can ask of others than the game server: the social network, the device's location
// service and install attribution.
#include <nlohmann/json.hpp>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "hub/guest.h"
#include "hub/main_app_impl.h"
#include "platform/device.h"
#include "state/app_data.h"
#include "state/util/attribution_event_logger.h"

namespace hub {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLocationWaitSeconds = 30;

// The text at `path`, without quotes or blanks around it; empty when there is none.
std::string TextAt(const Json& json, const char* path) {
  const Json::json_pointer pointer(path);
  if (!json.contains(pointer) || !json[pointer].is_string()) return "";
  return std::string(base::Trim(base::ReplaceAll(json[pointer].get<std::string>(), "\"", " ")));
}

std::shared_ptr<records::Friend> ReadInvitableFriend(const Json& entry) {
  const auto person = std::make_shared<records::Friend>(
      records::Gender::Unknown, TextAt(entry, "/name"), TextAt(entry, "/id"), "");
  person->isInvitableFriend = true;
  person->imageUrl = TextAt(entry, "/picture/data/url");
  return person;
}

}  // namespace

engine::Routine MainApp::nextpagedata(std::string url) {
  std::set<std::string> visited;
  while (!url.empty() && visited.insert(url).second) {
    platform::HttpResponse response;
    co_await Download(url, response);
    const Json page = Json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    if (!page.is_object() || page.empty()) {
      base::LogWarning("ERROR {}", response.Ok() ? "Not a page of friends" : response.error);
      co_return;
    }
    for (const Json& entry : page.front()) {
      if (entry.is_object()) invitableFriends.push_back(ReadInvitableFriend(entry));
    }
    url = TextAt(page, "/paging/next");
  }
}

std::string MainApp::EncodedFBTPID(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (byte == '_' || (byte >= 'A' && byte <= 'Z')) encoded += '_';
    encoded += byte;
  }
  return base::ToLower(encoded);
}

engine::Routine MainApp::trackUserLocation() {
  using enum platform::LocationStatus;
  auto& device = base::Use<platform::Device>();
  if (!device.IsLocationPermissionGranted()) co_return;
  if (device.LocationServiceStatus() == kSwitchedOff) {
    IsLatestLocation = false;
    co_return;
  }
  device.StartLocationService();
  for (int waited = 0; waited < kLocationWaitSeconds; ++waited) {
    if (device.LocationServiceStatus() != kInitializing) break;
    co_await engine::Wait(1s);
  }
  const auto status = device.LocationServiceStatus();
  IsLatestLocation = status != kInitializing && status != kFailed;
}

// The service knows the player by the guest's user id: the device id itself makes the password.
void MainApp::StartAppsFlyer() {
  if (state::AppData::ATTRIBUTION_DEV_KEY().empty()) return;
  state::AttributionEventLogger::TrackEvent(
      "app_launch",
      {{"app_id", state::AppData::APP_NAME}, {"customer_user_id", DeviceGuestUserId()}});
}

}  // namespace hub
