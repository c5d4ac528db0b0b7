#pragma once

#include <string>

namespace records {

// A bundle of assets that the server offers for download.
struct AssetBundleInfo {
  std::string BundleName;  // Also the preference that holds the stored version.
  std::string BundleUrl;
  std::string BundleHash;  // Its version.
  std::string BundleType;

  std::string ToString() const {
    return "[AssetBundleInfo: BundleName=" + BundleName + ", BundleUrl=" + BundleUrl +
           ", BundleHash=" + BundleHash + ", BundleType=" + BundleType + "]";
  }
};

}  // namespace records
