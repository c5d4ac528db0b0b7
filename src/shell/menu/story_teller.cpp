#include "shell/menu/story_teller.h"

#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/menu_controller.h"

namespace shell {

void StoryTeller::OnUpdate() {
  auto& canvas = CommonCanvasManager::Instance();
  const bool was_watching = std::exchange(watching_, canvas.IsCinematicPlaying);
  // Not over a question that has cut the film short.
  if (was_watching && !watching_ && !canvas.QuitPanel->ActiveSelf())
    canvas.DisplayStoryPopUp(MenuController::Instance().worldNum());
}

}  // namespace shell
