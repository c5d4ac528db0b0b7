#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace shell {

// Names the chosen level and its world each time the level preview opens.
class LevelPreview : public engine::Component {
 public:
  engine::Handle<ui::Label> title, subtitle;

 private:
  void OnEnable() override;
};

}  // namespace shell
