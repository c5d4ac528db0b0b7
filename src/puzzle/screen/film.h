// A tutorial's film, played over and over: a hand prepares a small board of the film's own and
// presses Play, and the real hero walks it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "puzzle/level/level.h"
#include "puzzle/powers/direction_chooser.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace puzzle {

class PlayerController;

// Its node stands for cell (0, 0), and carries a CubeInstanceManager.
class Film : public engine::Component {
 public:
  // What a film plays in. Several may share one.
  struct Frame {
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Node> stage;  // The board is kept in the middle of it.
    engine::Handle<ui::Label> summary;
    engine::Handle<ui::Label> caption;
    std::vector<engine::Handle<ui::Button>> tools;
    engine::Handle<ui::Button> play_button;
    engine::Handle<engine::Node> hand;  // Its middle is the fingertip.
  };

  Frame frame;
  Level level;
  engine::Handle<PlayerController> hero;
  std::string summary;
  std::string lesson;  // The caption while the hero runs.

 protected:
  // Each round begins with these two.
  virtual void ResetBoard() = 0;
  virtual engine::Routine Prepare() = 0;
  virtual void OnHeroHome() {}

  void AddCube(engine::Node& cube);
  void ClearCubes();
  engine::Node& CubeAt(Cell cell) const;

  void Say(std::string caption);
  void PointAt(engine::Node& target) { hand_target_ = target; }
  // Each of these three says `caption`, moves the hand to its target and presses.
  engine::Routine Tap(engine::Handle<engine::Node> target, std::string caption);
  engine::Routine PickTool(int index, std::string caption);
  engine::Routine PutOn(Cell cell, Face face, std::string caption);

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  engine::Routine Loop();
  engine::Routine RunHero();
  void ShowInHand(const ui::Button* tool);
  engine::Vec2 PixelOf(const engine::Node& target) const;
  engine::Vec3 BoardMiddle() const;

  std::vector<engine::Handle<engine::Node>> cubes_;
  DirectionChooser chooser_;
  engine::Handle<engine::Node> hand_target_;
  engine::Vec2 hand_pixel_{0};
  bool won_ = false;
};

}  // namespace puzzle
