/*
 * Builds the texts that describe a session to the analytics service: device, player and time as
 * login parameters, and a location fix as one line. The login parameters pack several facts into a
 * single value, using one shared pattern for the device and the player. Everything is read from
 * the application's state at the moment of the call, so a result is a snapshot and nothing is kept
 * here.
 */
#include "shell/services/analytics/flurry_parameters.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "hub/main_app.h"
#include "platform/device.h"
#include "records/current_user.h"
#include "records/login_type.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace shell {
namespace {

using state::AppData;

// Takes eight arguments, key before value, and gives text such as "a:1, b:2, c:3, d:4".
constexpr char kFourPairs[] = "{}:{}, {}:{}, {}:{}, {}:{}";

std::string DescribeDevice() {
  return fmt::format(kFourPairs, AppData::DEVICE_OS_VERSION_KEY, AppData::DEVICE_OS_VERSION(),
                     AppData::DEVICE_MODEL_NAME_KEY, AppData::DEVICE_MODEL_NAME(),
                     AppData::DEVICE_VENDOR_NAME_KEY, AppData::DEVICE_VENDOR_NAME(),
                     AppData::VERSION_KEY, AppData::VERSION);
}

// With nobody signed in, the login type is GUEST and the gender Unknown. The first-login flag is
// "True" only while no first login time is stored, so storing that time before this call turns it
// to "False".
std::string DescribeUser() {
  const auto user = state::SignedInUser();
  const auto login =
      user ? state::Util::GetLoginType(user->FriendJid()) : records::LoginType::GUEST;
  const auto gender = user ? user->Gender : records::Gender::Unknown;
  const bool first_time = state::AppSettings::FirstLoggedInTime.Get().empty();
  return fmt::format(kFourPairs, AppData::USER_LOGIN_TYPE, base::NameOf(login),
                     AppData::USER_GENDER_KEY, base::NameOf(gender), AppData::FIRST_LOGIN_KEY,
                     TrueOrFalse(first_time), AppData::PAID_USER_KEY,
                     TrueOrFalse(AppData::IsPaidUser));
}

}  // namespace

TextParameters FlurryParameters::getLoginFlurryParams() {
  return {{"Device", DescribeDevice()},
          {"Geography", "Not Enabled"},
          {"User", DescribeUser()},
          {AppData::TIME_STAMP, fmt::format("{}", static_cast<float>(engine::Time().real_now))}};
}

bool FlurryParameters::IsLocationPermissionGranted() {
  return base::Use<platform::Device>().IsLocationPermissionGranted();
}

// Without a main application the last field reads "False"; the test of app comes first so that a
// null pointer is not followed.
std::string FlurryParameters::GetLocation(const LocationFix& fix) {
  const auto* app = hub::MainApp::m_mainApp.get();
  return fmt::format("latitude: {}, longitude: {}, altitude: {}, accuracy: {}, isLatestData: {}",
                     fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
                     TrueOrFalse(app && app->IsLatestLocation));
}

}  // namespace shell
