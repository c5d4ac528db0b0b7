// Turns the stage into pictures. Reach it with base::Use<render::Renderer>().
#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {
class Camera;
class Stage;
}  // namespace engine

namespace platform {
class Window;
}

namespace render {

class Renderer {
 public:
  virtual ~Renderer() = default;

  // One frame of the stage's screen size: the running cameras in order, the overlays, and last the
  // cover of a scene fade. The window shows it at its next Present. False when the window needs no
  // new picture, as what it shows is the same, or differs by less than the eye can follow: nothing
  // was drawn then.
  virtual bool Draw(engine::Stage& stage) = 0;
  // The screen as it now stands, at the size drawn last.
  virtual Image Screenshot() = 0;
  // What `camera` sees at this moment, without overlays. Keep the camera disabled (its node may be
  // inactive too), or it also draws to the screen.
  virtual Image Capture(const engine::Camera& camera, int width, int height) = 0;
};

// Draws nothing. Its pictures are of one plain colour.
std::unique_ptr<Renderer> MakeNullRenderer();
// `window` must outlive it.
std::unique_ptr<Renderer> MakeGlRenderer(platform::Window& window);

}  // namespace render
