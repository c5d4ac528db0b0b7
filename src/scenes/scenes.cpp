#include "scenes/scenes.h"

#include "engine/scene/scenes.h"
#include "scenes/cardtable/table_scene.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/shell/logo_scene.h"
#include "scenes/shell/main_scene.h"
#include "shell/canvas/string_literals.h"

namespace scenes {

void AddScenes() {
  engine::Scenes().Add({"Logo", BuildLogoScene});
  engine::Scenes().Add({shell::StringLiterals::MENU_SCENE, BuildMainScene});
  engine::Scenes().Add({shell::StringLiterals::LEVEL_MAKING_SCENE, BuildEditorScene});
  // Reached only by the developer's tools: no screen of the game opens it.
  engine::Scenes().Add({kTableScene, BuildTableScene});
}

}  // namespace scenes
