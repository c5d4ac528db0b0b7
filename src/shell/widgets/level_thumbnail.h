#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace shell {

// Puts a level's picture into the image on its node: the saved one at once, or else one that it
// has the thumbnail camera take while the node is shown.
class LevelThumbnail : public engine::Component {
 public:
  // Shown until the picture is there, and for a level that cannot be drawn.
  ui::Sprite placeholder;

  // The picture is kept under `level_id`. Whatever was asked for before is given up.
  void Show(std::string level_id, std::string question);
  void Clear();

 private:
  void OnEnable() override;
  bool ShowSaved();
  engine::Routine WaitForPic();

  std::string level_id_;  // Empty once there is nothing left to wait for.
  std::string question_;
  engine::RoutineSlot waiting_;
};

}  // namespace shell
