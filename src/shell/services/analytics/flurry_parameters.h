// Descriptions of the device, the player and the place, for the analytics service.
#pragma once

#include <string>

#include "shell/services/analytics/parameters.h"

namespace shell {

struct LocationFix {
  float latitude = 0;
  float longitude = 0;
  float altitude = 0;
  float horizontalAccuracy = 0;
};

class FlurryParameters {
 public:
  static TextParameters getLoginFlurryParams();
  static bool IsLocationPermissionGranted();
  static std::string GetLocation(const LocationFix& fix);
};

}  // namespace shell
