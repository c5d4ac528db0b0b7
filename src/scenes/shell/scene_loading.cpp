/*
 * Builds the cover for a scene change from the launch's own title picture and progress dots.
 */
#include "scenes/shell/scene_loading.h"

#include "art/ui/widgets.h"
#include "scenes/shell/title_art.h"

namespace scenes {

void SceneLoadingLook::Build(engine::Node& dialog) {
  constexpr int kAboveEveryCanvas = 1000;
  engine::Node& canvas = art::Canvas(dialog, "SceneLoadingCanvas", kAboveEveryCanvas);
  // Takes touches, so taps do not reach what it covers.
  BuildTitlePicture(canvas).TakesTouches(true);
  BuildTitleProgress(canvas);
}

}  // namespace scenes
