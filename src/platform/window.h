// Where the game is shown and touched: a surface with a current OpenGL ES 3.1 context. A frame is
//
//   window.Poll();  stage.screen_size = the picture's;  stage.Step();  renderer.Draw(stage);
//   window.Present(whether anything was drawn);
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/signal.h"
#include "platform/clipboard.h"
#include "platform/input_event.h"

namespace platform {

// In real pixels, from the bottom left.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelArea&) const = default;
};

// The largest 16:9 area in the middle of a surface; never empty.
PixelArea Letterbox(int width, int height);

class Window : public Clipboard {
 public:
  // Raises the signals for all that has happened since the last call.
  virtual void Poll() = 0;
  // Shows what was drawn, and waits so that there are at most 60 frames a second. A hidden window
  // only waits for the drawing to finish. Without `drawn`, it goes on showing what it showed.
  virtual void Present(bool drawn = true) = 0;
  // The part of the surface that the game fills.
  virtual PixelArea Picture() const = 0;
  // Asks that what was shown stay in the surface for the next frame, so that a frame may draw over
  // only a part of it. True where the system promises it; it may cost a copy at each frame. Once
  // asked, the window may show frames by copying what they drew in place of swapping.
  virtual bool KeepPicture() { return false; }
  // Once it keeps its picture: whether the depths drawn with it stay too, as they do where nothing
  // is swapped.
  virtual bool KeepsDepths() { return false; }
  // Of the frame drawn since the last Present, only these areas of the surface differ from what it
  // shows. Where it keeps its picture, the next Present need send only them to the screen. Told
  // nothing, it sends all.
  virtual void DrawnOnly(std::vector<PixelArea> areas) { (void)areas; }
  // Four bytes a pixel (red, green, blue, opacity), rows from the top.
  virtual void SetIcon(int width, int height, const void* pixels) = 0;

  base::Signal<InputEvent> InputArrived;  // Pasting arrives as typed text.
  base::Signal<bool> PauseChanged;        // True when minimised.
  base::Signal<> PictureLost;             // It must be drawn anew, as when uncovered or resized.
  base::Signal<> CloseRequested;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  // Needs no display: for tests, the gallery and the benchmark.
  bool hidden = false;
};

// Its text is one line for the player.
class NoGraphics : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// There is one at a time. Throws NoGraphics when there is no display or no usable OpenGL.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);

}  // namespace platform
