// Plays a world's short film over the menu, the first time that world is entered on this device.
// It sits on the menu's camera.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace ui {
class Canvas;
}

namespace shell {

// Lets something with a collider feel the pointer while a cinematic plays.
class CinematicTouches : public engine::Component {
 public:
  base::Signal<> Pressed, Released;
};

class CinematicManager : public engine::Component {
 public:
  using Object = engine::Handle<engine::Node>;

  static constexpr std::string_view kSkipButtonTag = "SkipButton";

  // By world: inactive, with an Animator whose default clip is the film and does not play by
  // itself.
  std::vector<Object> CinematicObjects;
  engine::Handle<ui::Canvas> MenuCanvas;
  // What is laid out for a wide screen, and is scaled to the width of this one.
  Object PlaceholderObject;
  Object FadePanel, SkipButton;
  // The skip button's place, in parts of the screen.
  float PaddingLeft = 0.9f;
  float PaddingBottom = 0.9f;
  engine::Seconds SkipButtonShowDelay = 0.3s;

  // That of the menu's world. Forced, it plays although it has been seen.
  void PlayCinematic(bool isForced);
  // Ends it, and marks it as seen.
  void CloseCinematic();
  void SkipCinematic() { CloseCinematic(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { ReturnToMenu(); }

  engine::Routine Play();
  void ShowCanvases(bool shown);
  void ReturnToMenu();

  int world_ = 0;
  Object cinematic_;
  engine::RoutineSlot playing_;
};

}  // namespace shell
