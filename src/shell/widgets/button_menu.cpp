/*
 * Leads from the plain menu to other scenes, the editor by its button and "LevelView" by Enter,
 * and checks once at the start whether any level is saved.
 */
#include "shell/widgets/button_menu.h"

#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "shell/canvas/string_literals.h"
#include "shell/services/puzzle_state.h"

namespace shell {
namespace {

constexpr std::size_t kRecordLength = 56 + 1;  // A level and its separator.

}  // namespace

void ButtonMenu::OnLevelMaking() { engine::Scenes().Load(StringLiterals::LEVEL_MAKING_SCENE); }

void ButtonMenu::OnStart() {
  const std::string levels = PuzzleState().LoadPuzzleFromFile().value_or("");
  // A missing file counts as empty. 56 characters still disable the button; 57 leave it alone.
  if (levels.size() < kRecordLength) userLevelButton->SetInteractable(false);
}

void ButtonMenu::OnUpdate() {
  for (const auto& key : engine::Input().Typing()) {
    if (key.key == platform::InputEvent::Key::kEnter) engine::Scenes().Load("LevelView");
  }
}

}  // namespace shell
