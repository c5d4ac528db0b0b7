// The menu's 3D screens: the world map, the level map and the worlds' cinematics.
//
// The menu's camera draws the world map. On a level map it only draws over that map's own camera,
// and over a cinematic's.
#pragma once

#include "scenes/shell/menu_half.h"

namespace scenes {

inline constexpr int kMenuLayer = 20;
inline constexpr int kLevelMapLayer = 21;
inline constexpr int kCinematicLayer = 22;
inline constexpr int kLevelMapOrder = -2;
inline constexpr int kCinematicOrder = -1;
inline constexpr float kMenuFieldOfView = 30;

// The first also sets up the menu's camera.
void BuildWorldMap(const MenuHalf& half);
void BuildLevelMap(const MenuHalf& half);
void BuildCinematics(const MenuHalf& half);

// The list of the level file's levels, as a new page on `canvas`.
engine::Node& BuildSavedLevelList(engine::Node& canvas);

// Shows a node from elsewhere in the tree for as long as its own node is shown.
class ShownAlong : public engine::Component {
 public:
  explicit ShownAlong(engine::Node& other) : other_(other) { other.SetActive(false); }

 private:
  void OnEnable() override { other_->SetActive(true); }
  void OnDisable() override {
    if (other_) other_->SetActive(false);
  }

  engine::Handle<engine::Node> other_;
};

}  // namespace scenes
