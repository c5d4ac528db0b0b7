// Downloadable content. A bundle file is a CBOR map from each asset's name to its bytes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Null stands for a missing one.
using Asset = std::shared_ptr<const std::string>;
using AssetBundle = std::map<std::string, Asset>;

// Nothing when the file is missing or is no bundle.
std::optional<AssetBundle> ReadAssetBundle(const std::string& path);

}  // namespace platform
