#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace shell {

// Puts an achievement's icon into the image on its node: from the folder of icons, or else by a
// download, which is repeated until it works for as long as the node is shown.
class AchievementIcon : public engine::Component {
 public:
  // Shown until the icon is there, and for an achievement that has none.
  ui::Sprite placeholder;

  void Show(std::string url);

 private:
  void OnEnable() override;

  engine::Routine Download();

  std::string wanted_;  // Empty once it is shown.
  engine::RoutineSlot downloading_;
};

}  // namespace shell
