// The shell's own parts of the common canvas. Each fills the field of `canvas` that it is named
// for.
#pragma once

#include "engine/scene/node.h"

namespace shell {
class CommonCanvasManager;
}
namespace social {
class LivesManager;
}

namespace scenes {

void BuildHeader(shell::CommonCanvasManager& canvas, social::LivesManager& lives);
void BuildLevelPreview(shell::CommonCanvasManager& canvas);
void BuildStoryPanel(shell::CommonCanvasManager& canvas);
void BuildLoginScreen(shell::CommonCanvasManager& canvas);
void BuildGuestNameDialog(shell::CommonCanvasManager& canvas);
void BuildConnectionErrorPanel(shell::CommonCanvasManager& canvas);
void BuildConfirmDialog(shell::CommonCanvasManager& canvas);
void BuildMessageBox(shell::CommonCanvasManager& canvas);

}  // namespace scenes
