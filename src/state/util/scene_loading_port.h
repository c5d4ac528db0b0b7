#pragma once

namespace engine {
class Node;
}

namespace state {

// The look of Util::ShowSceneLoadingDialog, which the scenes provide.
class SceneLoadingPort {
 public:
  virtual ~SceneLoadingPort() = default;

  virtual void Build(engine::Node& dialog) = 0;
};

}  // namespace state
