/*
 * Asks for the bundles on offer and succeeds with a name, an address, a hash and a type for each,
 * all kept as text. Nothing is downloaded or compared here; that is left to whoever receives the
 * list.
 */
#pragma once

#include <vector>

#include "records/asset_bundle_info.h"
#include "requests/request_task.h"

namespace requests {

// Lists the asset bundles that the server offers.
class GetNewAssetBundlesTask : public Request<std::vector<records::AssetBundleInfo>> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getnewassetbundles",
      .id_prefix = "GetNewAssetBundles",
      .default_error = "Error occured while retrieving new asset bundles",
  };

  explicit GetNewAssetBundlesTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetNewAssetBundles(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    std::vector<records::AssetBundleInfo> bundles;
    // The server does call each bundle "cost".
    for (const Reader entry : query.Children("cost")) {
      // No entry is filtered out, so the list has as many bundles as the reply has "cost"
      // elements, in the same order.
      bundles.push_back({.BundleName = entry.Text("bundle_name"),
                         .BundleUrl = entry.Text("bundle_url"),
                         .BundleHash = entry.Text("bundle_hash"),
                         .BundleType = entry.Text("bundle_type")});
    }
    // With no "cost" elements the request still succeeds, with an empty list.
    Succeed(bundles);
  }
};

}  // namespace requests
