// A tutorial's film, played over and over: on a small board of its own a hand picks the power,
// places it and presses Play, and the real hero shows what the power does.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "puzzle/level/answer.h"
#include "puzzle/level/level.h"
#include "puzzle/powers/direction_chooser.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace puzzle {

class PlayerController;

// Its node stands for cell (0, 0), and carries a CubeInstanceManager.
class TutorialFilm : public engine::Component {
 public:
  Level level;
  Placement solution;
  std::string power_name;  // As the captions call it.
  std::string summary;
  std::string lesson;  // The caption while the hero runs.

  engine::Handle<PlayerController> hero;
  engine::Handle<engine::Node> home;
  engine::Handle<engine::Camera> camera;

  // The frame's parts, which all the films share.
  struct Frame {
    engine::Handle<engine::Node> stage;  // The board is kept in the middle of it.
    engine::Handle<ui::Label> summary;
    engine::Handle<ui::Label> caption;
    engine::Handle<ui::Button> power_button;
    engine::Handle<ui::Button> play_button;
    engine::Handle<engine::Node> hand;  // Its middle is the fingertip.
  };
  Frame frame;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  engine::Routine Loop();
  void ResetBoard();
  engine::Routine PlacePower();
  engine::Routine PlaceOn(Cell cell);
  engine::Routine RunHero();
  // Says `caption`, moves the hand to `target` and presses.
  engine::Routine Tap(engine::Handle<engine::Node> target, std::string caption);
  engine::Vec2 PixelOf(const engine::Node& target) const;
  engine::Vec3 BoardMiddle() const;

  std::vector<engine::Handle<engine::Node>> cubes_;
  DirectionChooser chooser_;
  engine::Handle<engine::Node> hand_target_;
  engine::Vec2 hand_pixel_{0};
  bool won_ = false;
};

}  // namespace puzzle
