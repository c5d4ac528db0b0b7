// Builds the current level as a board of cubes. A fresh board grows in cube by cube, and play
// begins only when it has grown.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace puzzle {

class ButtonGamePlay;
class CubeInstanceManager;
class HomeObject;
class PowerManager;
class Question;
struct Level;

class PatternManager : public engine::Component {
 public:
  engine::Handle<engine::Node> patternHolder;
  std::vector<engine::Template> EndTemplate;  // The home object of each world.

  // Replaces the board, and cancels a build that is under way. A refresh happens at once; a fresh
  // build reads the level only after a moment, so the level may be changed right after this call.
  void DelayedAwake(bool is_refresh);
  void DeleteOldPattern();
  // Shrinks the cubes away, one after the other.
  void ResizePatternToZero();

  bool IsBuilding() const { return building_.Running(); }
  // There is a board, and it has grown.
  bool IsReady() const { return !createdCubes.empty() && !IsBuilding(); }

 private:
  void OnCreate() override;
  void OnDisable() override;

  engine::Routine GetPatterns();
  void Rebuild();
  void MakeFromPattern(const Level& level);
  engine::Routine GrowIn();
  void ScaleCubesInTurn(float scale, engine::Seconds time);

  std::vector<engine::Handle<engine::Node>> createdCubes;
  engine::Handle<HomeObject> endObject;
  engine::RoutineSlot building_;

  engine::Handle<Question> question_;
  engine::Handle<CubeInstanceManager> cubes_;
  engine::Handle<PowerManager> powers_;
  engine::Handle<ButtonGamePlay> screen_;  // Empty for a board that is played without a screen.
};

}  // namespace puzzle
