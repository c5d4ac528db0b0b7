/*
 * Asks the game server for game content through Send. None of the calls takes an argument, so two
 * calls in a row queue two like requests, and their events do not say which one they answer. The
 * level set and its hash are separate requests, and nothing here orders them.
 */
#include "requests/content/get_current_level_set_hash_task.h"
#include "requests/content/get_current_level_set_task.h"
#include "requests/content/get_game_stuff_task.h"
#include "requests/content/get_new_asset_bundles_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetGameStuff() {
  Send(&requests::GetGameStuffTask::GetGameStuff, OnGameStuffSuccess, OnGameStuffError);
}

void VonskGameJabber::GetCurrentLevelSetHash() {
  Send(&requests::GetCurrentLevelSetHashTask::GetCurrentLevelSetHash,
       OnGetCurrentLevelSetHashSuccess, OnGetCurrentLevelSetHashError);
}

void VonskGameJabber::GetCurrentLevelSet() {
  Send(&requests::GetCurrentLevelSetTask::GetCurrentLevelSet, OnGetCurrentLevelSetSuccess,
       OnGetCurrentLevelSetError);
}

void VonskGameJabber::GetNewAssetBundles() {
  Send(&requests::GetNewAssetBundlesTask::GetNewAssetBundles, OnGetAssetBundlesSuccess,
       OnGetAssetBundlesError);
}

}  // namespace session
