#pragma once

#include "base/service.h"
#include "engine/scene/component.h"
#include "state/util/scene_loading_port.h"

namespace scenes {

// Covers a change of scene with the title picture, for as long as this lives.
class SceneLoadingLook : public engine::Component, public state::SceneLoadingPort {
 private:
  void Build(engine::Node& dialog) override;

  base::Provided<state::SceneLoadingPort> provided_{*this};
};

}  // namespace scenes
