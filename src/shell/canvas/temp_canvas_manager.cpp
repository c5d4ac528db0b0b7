/*
 * Passes the result screen's button presses on to the common canvas, and tracks the store press as
 * well.
 */
#include "shell/canvas/temp_canvas_manager.h"

#include "engine/scene/find.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/canvas/common_canvas_manager.h"

namespace shell {

void TempCanvasManager::OnStoreButtonClicked(std::string_view type) {
  CommonCanvasManager::Instance().OnStoreButton(type);
  // Without a ButtonGamePlay on the main camera the store still opens, untracked.
  if (auto* play = engine::OnMainCamera<puzzle::ButtonGamePlay>()) {
    play->TrackResultScreenClick("Store");
  }
}

void TempCanvasManager::OnShareButtonClicked() { CommonCanvasManager::Instance().NativeSharing(); }

}  // namespace shell
