/*
 * Feeds lists of asset bundles to the download manager and checks what reaches the disk, the
 * preferences and the ResourceLoader. A fake web serves one good bundle, and Offer raises the
 * hub's success event and runs the game until the manager is gone, so one call is one complete
 * pass. The requests of the latest pass are left in web.requested. Files and recorded versions
 * carry over between passes of a test.
 */
#include "base/files.h"
#include "engine/render/texture.h"
#include "hub/main_app.h"
#include "shell/launch/bundles/asset_bundle_download_manager.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "shell/launch/bundles/resource_loader.h"
#include "shell/shell_test.h"
#include "support/fake_network/fake_http.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pointee;

// CBOR: {"owl_Rig": "rig", "Owl_walk": "walk"}, with the values as bytes.
constexpr char kOwl[] = "\xA2\x67owl_Rig\x43rig\x68Owl_walk\x44walk";
constexpr char kOwlUrl[] = "http://bundles.example/owl";
constexpr char kBrokenUrl[] = "http://bundles.example/broken";

class Bundles : public testing::Test {
 protected:
  Bundles() { web.Serve(kOwlUrl, kOwl); }

  // Runs a new manager through `list`, to its end.
  void Offer(const std::vector<records::AssetBundleInfo>& list) {
    // The handle turns false when the manager is destroyed, which ends the wait below. The manager
    // has to exist before the event is raised, or nobody would hear it.
    const engine::Handle manager(engine::SceneRoot().AddChild().Add<AssetBundleDownloadManager>());
    web.requested.clear();
    hub::Hub().OnGetAssetBundlesSuccess.Raise(list);
    game.RunUntil([&] { return !manager; });
  }

  GameDriver game{{.network = Network::kOffline}};
  support::FakeHttp web;
};

TEST_F(Bundles, AreDownloadedOncePerVersionAndThenLoaded) {
  ResourceLoader& loader = ResourceLoader::getInstance();
  loader.characterNames = {"Owl", "Fox"};
  EXPECT_FALSE(loader.GetCharacter("Owl"));

  Offer({{"Owl", kOwlUrl, "v1"}});
  EXPECT_EQ(base::ReadFile(game.DataFolder() + "/BunldeDirectory/Owl.ketto3d"), kOwl);
  // The bundle spells its keys owl_Rig and Owl_walk, so these lookups pass only if case is
  // ignored.
  EXPECT_THAT(loader.GetCharacter("OWL"), Pointee(std::string("rig")));
  EXPECT_THAT(loader.GetWalkAnimationClips("owl"), Pointee(std::string("walk")));
  EXPECT_FALSE(loader.GetBigSprite("Owl"));
  EXPECT_FALSE(loader.isAvailable("Fox"));

  Offer({{"Owl", kOwlUrl, "v1"}});
  EXPECT_TRUE(web.requested.empty());
  // An empty version does not stop a download, so both entries are requested.
  Offer({{"Owl", kOwlUrl, "v2"}, {"Unversioned", kOwlUrl, ""}});
  EXPECT_EQ(web.requested.size(), 2);
  EXPECT_EQ(Preferences().GetString("Owl"), "v2");
}

TEST_F(Bundles, ThatFailThreeTimesAreLeftAsTheyWere) {
  Preferences().SetString("Broken", "v1");
  Offer({{"Broken", kBrokenUrl, "v2"}, {"Owl", kOwlUrl, "v1"}});
  EXPECT_THAT(web.requested, ElementsAre(kBrokenUrl, kBrokenUrl, kBrokenUrl, kOwlUrl));
  EXPECT_EQ(Preferences().GetString("Broken"), "v1");
}

TEST_F(Bundles, CannotNameAnotherFolderOrOneOfTheGamesPreferences) {
  // A bundle's name becomes both a file name and the preference key of its version, so
  // "MusicButton" would overwrite a setting.
  for (const char* name : {"", "..", "../escape", "a\\b", "MusicButton", "deeplink", "Cinematic_0",
                           "FirstLoggedInTime1.36", "livesabc123"}) {
    Offer({{name, kOwlUrl, "v1"}});
    EXPECT_TRUE(web.requested.empty()) << name;
  }
}

TEST_F(Bundles, ThatAreDamagedLoadNothing) {
  ResourceLoader::getInstance().characterNames = {"Owl"};
  int version = 0;
  // The first sample stops one byte short of the end of "rig". The version rises each round
  // because a recorded one is not fetched again.
  for (const std::string& bytes : {std::string(kOwl, 12), std::string(100000, '\x81'),
                                   std::string("\x43rig"), std::string("<html>")}) {
    web.Serve(kOwlUrl, bytes);
    Offer({{"Owl", kOwlUrl, std::to_string(++version)}});
    EXPECT_FALSE(ResourceLoader::getInstance().isAvailable("Owl"));
  }
}

TEST_F(Bundles, UnusedPicturesAreFreedOnEveryFifthCall) {
  const auto held = render::Texture::Asset("store/grass_cube.svg");
  // Made from a temporary, so the test itself does not keep this picture alive.
  const std::weak_ptr unused = render::Texture::Asset("store/robot.svg");
  AssetUnloadHelper::Instance().UnloadUnusedAsset(3);
  EXPECT_FALSE(unused.expired());
  AssetUnloadHelper::Instance().UnloadUnusedAsset(10);
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(render::Texture::Asset("store/grass_cube.svg"), held);
}

}  // namespace
}  // namespace shell
