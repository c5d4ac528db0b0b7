// Glides the world map's strip to the highest open world, at first and whenever that may change.
#pragma once

#include "engine/scene/node.h"

namespace ui {
class ScrollView;
}

namespace shell {

class SnapWorldPosition : public engine::Component {
 public:
  // The one on its own node, unless it is set. It shows world w at w / totalWorlds of its range.
  engine::Handle<ui::ScrollView> worldScroller;
  int currentWolrdPos = 0;
  int totalWorlds = 1;

  void CenterCurrentWorld();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { CenterCurrentWorld(); }

  engine::Routine GlideTo(float target);

  engine::RoutineSlot gliding_;
};

}  // namespace shell
