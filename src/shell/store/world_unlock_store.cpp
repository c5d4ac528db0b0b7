/*
 * Asks in a dialog whether to unlock the next world for gems, and passes a yes on to the hub if
 * the network is there.
 */
#include "shell/store/world_unlock_store.h"

#include <fmt/core.h>

#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/quit_manager.h"
#include "state/app_data.h"

namespace shell {

void WorldUnlockStore::ShowWorldBuyMessageForIos() {
  CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage(
      "Alert!",
      fmt::format("Complete previous world levels first or unlock this world in {} gems.",
                  state::AppData::WorldUnlockGems),
      BuyWorldIosCallback);
}

void WorldUnlockStore::BuyWorldIosCallback(bool buy) {
  if (ConnectivityHelper::Instance().IfNetworkError() || !buy) return;
  // Read at the answer, not when the dialog opened: with 4 as the highest, world 5 is asked for.
  hub::Hub().UnlockWorld(hub::Hub().HighestUnlockedWorld + 1);
}

}  // namespace shell
