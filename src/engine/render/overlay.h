#pragma once

#include "engine/scene/camera.h"

namespace render {

class DrawList;

// Something flat that is painted over the 3D scene while it is running: a canvas.
class Overlay : public engine::Listed<Overlay> {
 public:
  // Called once for each frame that is drawn, with the list's state reset. It must not change
  // which overlays or cameras are running.
  virtual void Paint(DrawList& list) = 0;

  // It is painted over what this camera draws and under later cameras. With none, or one that is
  // not running, it is painted over them all.
  engine::Handle<engine::Camera> camera;
  // Among those painted at the same point, higher is on top.
  int sort_order = 0;
};

}  // namespace render
