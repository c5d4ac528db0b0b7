// The level map: a world's levels as buttons along a path that the player drags sideways, and the
// block that a received challenge puts on the next level. It sits on the map's camera, which moves
// along x while the paths stay put.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/camera.h"
#include "shell/maps/level_map_tags.h"

namespace shell {

class LevelInputController : public engine::Component {
 public:
  using Object = engine::Handle<engine::Node>;

  static constexpr std::string_view kNodeName = "LevelViewCamera";
  static constexpr int puzzlesInOnePath = 4;
  static constexpr float neighbourDistance = 22;  // The width of a piece of path.
  // Over each level of the first piece.
  static constexpr std::array<engine::Vec3, puzzlesInOnePath> challengePos{
      {{-8.11f, -2.29f, -0.5f},
       {-2.62f, -0.8f, -0.5f},
       {3.11f, -0.8f, -0.5f},
       {7.96f, -1.81f, -0.5f}}};

  // The level map of the menu, whether it is showing or not; null in a scene without one.
  static LevelInputController* OfMenu();

  // The menu's own camera, which draws over this one.
  engine::Handle<engine::Camera> menuCamera;
  Object pathHolder;

  // All of these are indexed by world. A world's pieces take turns along its path, each turned half
  // round. A piece's first children are its buttons, with a 3D text below each, the body on child 1
  // and the shadow on child 2.
  std::vector<std::vector<engine::Template>> paths;
  std::vector<engine::Template> endPath, challengeBlocks;
  std::vector<render::MeshPtr> DoneMesh, DoneShadowMesh;        // The next level to play.
  std::vector<render::MeshPtr> CurrentMesh, CurrentShadowMesh;  // A solved level.
  std::vector<render::MeshPtr> LockedMesh, LockedShadowMesh;

  float buttonDistance = 5;   // How far left of a focused level the camera stops.
  float clickThreshold = 10;  // Pixels.
  float offset = 10;          // Room to scroll past the last piece.
  float SmoothTime = 0;       // How long it coasts.
  float EdgeReturnSpeed = 25;
  float dragSpeed = 10;  // The camera's travel for a drag across the whole screen.
  float inertiaMultiplier = 2;

  // Built at the first showing: each world's map, and its buttons in order.
  std::vector<Object> world;
  std::vector<std::vector<Object>> levels;
  // The button under the challenge block.
  Object nextToChallenge;

  int ShownWorld() const { return shown_world_; }
  // Null for a level that has no button.
  engine::Node* ButtonOf(int world_index, int level) const;

  void ShowCurrentWorld(int w);
  // Opens the first `n` levels, the last of them as the next to play, and moves there.
  void LockLevel(int w, int n);
  void ResetLevel();
  // To the nearest level that the world shown has.
  void MoveToPosition(int currPos);
  void PlaceChallenge(int w, int currPos);
  void DisableChallenge();
  void ResetDrag();
  void ResetCameraPosition() { node().SetPosition(camera_start_); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  // The paths and their looks (level_paths.cpp).
  void BuildPaths();
  void BuildPath(int w);
  void CheckLevelLock();
  void CheckForChallenge();
  void OnReceivedChallenges();

  // The pointer (level_input.cpp).
  void Press();
  void Drag();
  void Release();
  void Settle();
  void Coast();
  void Wheel();
  void Tap(engine::Node& target);
  engine::Routine LoadPuzzle(int level);
  float RightEnd() const;
  float CameraX() const { return node().Position().x; }
  void SetCameraX(float x);

  std::vector<std::vector<Object>> pieces_;  // By world, with both ends.
  Object block_;
  int shown_world_ = 0;
  engine::Vec3 camera_start_{0};

  engine::Vec2 press_point_{0};
  Object pressed_;  // What was under the finger as it came down.
  engine::Vec2 drag_origin_{0};
  bool may_be_tap_ = false;
  bool coasting_ = false;
  float velocity_ = 0;
  float coasted_for_ = 0;
  float wheel_owed_ = 0;  // The travel that the wheel has asked for and the camera not yet made.
};

}  // namespace shell
