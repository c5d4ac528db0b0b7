/*
 * Takes the hub's list of bundles, fetches those whose hash is new one after another, then has
 * them loaded and destroys its own node. Preferences hold the hash of each saved bundle under the
 * bundle's name. The hash is written only after the file, so a failed download or write leaves the
 * bundle due for a later run.
 */
#include "shell/launch/bundles/asset_bundle_download_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "hub/main_app.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "shell/launch/bundles/resource_loader.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"
#include "state/preference_keys.h"

namespace shell {
namespace {

using records::AssetBundleInfo;
using state::FileHelper;

// Counts the first try too. Each try gets the limits below afresh, so one bundle can hold up the
// rest for three timeouts, 15 minutes.
constexpr int kAttempts = 3;
constexpr platform::HttpLimits kLimits{.timeout = 5min,
                                       .max_bytes = 128 * platform::HttpLimits::kMegabyte};

platform::Preferences& Versions() { return base::Use<platform::Preferences>(); }

// The server's name for a bundle becomes both a file name and a preference key.
bool HasUsableName(const AssetBundleInfo& bundle) {
  // A plain name keeps the file inside the bundle folder. A key the game uses itself would have
  // its value overwritten by a hash.
  return base::IsPlainFileName(bundle.BundleName) && !state::IsOwnPreferenceKey(bundle.BundleName);
}

bool IsCurrent(const AssetBundleInfo& bundle) {
  const std::string stored = Versions().GetString(bundle.BundleName);
  // Without the first test, a bundle that comes with an empty hash would match a missing entry and
  // never be fetched.
  return !stored.empty() && stored == bundle.BundleHash;
}

void Store(const AssetBundleInfo& bundle, std::string_view bytes) {
  if (FileHelper::CreateFolder(state::AppData::BUNDLE_DIRECTORY_PATH()) &&
      FileHelper::WriteAllBytes(BundlePath(bundle.BundleName), bytes)) {
    Versions().SetString(bundle.BundleName, bundle.BundleHash);
  }
}

}  // namespace

std::string BundlePath(std::string_view name) {
  // The name "forest" gives forest.ketto3d in the bundle directory.
  return fmt::format("{}/{}.ketto3d", state::AppData::BUNDLE_DIRECTORY_PATH(), name);
}

void AssetBundleDownloadManager::OnEnable() {
  Listen(hub::Hub().OnGetAssetBundlesSuccess, [this](const std::vector<AssetBundleInfo>& bundles) {
    Restart(downloading_, DownloadAll(bundles));
  });
  Listen(hub::Hub().OnGetAssetBundlesError, [](const std::string& error) {
    base::LogError("inside AssetBundleDownloadManager.HandleGetAssetBundlesError, error: {}",
                   error);
  });
}

// Takes the list by value, since the routine outlives the signal call that passed it a reference.
engine::Routine AssetBundleDownloadManager::DownloadAll(std::vector<AssetBundleInfo> bundles) {
  for (const AssetBundleInfo& bundle : bundles) {
    if (!HasUsableName(bundle)) {
      base::LogWarning("Skipping a bundle whose name cannot be used: {}", bundle.ToString());
    } else if (IsCurrent(bundle)) {
      base::LogInfo("Nothing new :(");
    } else {
      base::LogInfo("Yippi new bundle available :D");
      co_await Download(bundle);
    }
  }
  base::LogInfo("All asset bundles downloaded! :)");
  // Reached even when bundles were skipped or given up, so one bad entry does not keep the others
  // from loading.
  ResourceLoader::getInstance().LoadAllBundles();
  node().Destroy();
}

engine::Routine AssetBundleDownloadManager::Download(AssetBundleInfo bundle) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto request = base::Use<platform::Http>().Get(bundle.BundleUrl, kLimits);
    while (!request->IsDone()) co_await engine::NextFrame();
    const platform::HttpResponse& response = request->Response();
    // An empty body counts as a failure and is tried again. A failed write is not retried here, as
    // Store reports nothing back.
    if (response.Ok() && !response.body.empty()) co_return Store(bundle, response.body);
    base::LogWarning("Asset Download error : {}", response.error);
  }
  base::LogError("Giving up on the bundle {}", bundle.BundleName);
}

}  // namespace shell
