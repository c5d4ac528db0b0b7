/*
 * Makes one button for each puzzle in the local puzzle text as the component starts, then polls
 * the back key every frame.
 */
#include "shell/maps/level_ui_controller.h"

#include <algorithm>

#include "base/files.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "puzzle/level/question.h"
#include "shell/services/puzzle_state.h"

namespace shell {

void LevelUIController::OnStart() {
  // Each ';' counts as one level, so "a;b;" gives 2 buttons. Text that can't be loaded counts as
  // empty and gives none.
  const int count = std::ranges::count(PuzzleState().LoadPuzzleFromFile().value_or(""), ';');
  for (int level = 0; level < count; ++level) AddButton(level);
}

void LevelUIController::OnUpdate() {
  if (engine::Input().TakeBackKey()) engine::Scenes().Load("Menu");
}

void LevelUIController::AddButton(int level) {
  auto& button = ParentPanel->Instantiate(buttonTemplate).Get<ui::Button>();
  const auto picture = base::ReadFile(base::Use<platform::Device>().DataFolder() + "/LevelImages/" +
                                      std::to_string(level) + ".png");
  // A picture that is there but can't be shown also falls back to the label. Level 0 looks for
  // 0.png and is labelled "1".
  if (!picture || !button.image->ShowEncoded(*picture)) button.SetText(std::to_string(level + 1));
  button.OnClick([level] { puzzle::Question::currentLevel = level; });
}

}  // namespace shell
