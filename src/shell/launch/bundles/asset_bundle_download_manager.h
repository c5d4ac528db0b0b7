#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "records/asset_bundle_info.h"

namespace shell {

// Waits for the hub's list of asset bundles and downloads, one after another, those whose version
// has changed. It then has them loaded and destroys its node.
class AssetBundleDownloadManager : public engine::Component {
 private:
  void OnEnable() override;

  engine::Routine DownloadAll(std::vector<records::AssetBundleInfo> bundles);
  engine::Routine Download(records::AssetBundleInfo bundle);

  engine::RoutineSlot downloading_;
};

// Where the bundle of that name is kept.
std::string BundlePath(std::string_view name);

}  // namespace shell
