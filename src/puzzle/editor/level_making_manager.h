// The editor's board. It turns touches into cubes and what stands on them, and keeps the level that
// they make.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "puzzle/editor/tools.h"
#include "puzzle/powers/board_pointer.h"
#include "puzzle/powers/direction_chooser.h"
#include "puzzle/powers/portal_pairs.h"

namespace puzzle {

class ButtonLevelMaking;
class CubeInstanceManager;
class PlayerController;
class PuzzleSolutionManager;

class LevelMakingManager : public engine::Component {
 public:
  // A level is built and tried in the first world's look, whichever world it ends up in.
  static constexpr int kLook = 0;

  std::map<Cell, engine::Handle<engine::Node>> pCubes;  // The placeholders.
  engine::Handle<engine::Node> CubeHolder;
  engine::Handle<PlayerController> playerController;

  // The tool in hand.

  void SelectPower(Tool tool) { selected_ = tool; }
  // Answers whether it is selected now.
  bool ToggleCurentPower(Tool tool);
  void StopPower(Tool tool);
  // Closes the chooser.
  void ResetPowers() { chooser_.Close(); }

  // Building.

  // Puts the cube of a painting tool on `hit`, if that is an empty place.
  void PlaceCube(Tool tool, const engine::Node& hit);
  // What a tap on `hit` does with any other tool. A directed one takes two: one on the cube, one on
  // the chooser.
  void Place(Tool tool, engine::Node& hit);
  // There is only one start and one home. Tells the player when that rules `tool` out.
  bool RefuseIfPlaced(Tool tool) const;

  // The level.

  bool EndAssigned() const { return isStartPlaced && isHomeSet; }
  bool IsThereAnyProgress() const { return level_.grid != Grid(); }
  // The first world that has all that the level uses, counting from 1.
  int GetMaxWorldIndex() const;
  // Hands the level's strings to the lasting state, and adds them to the local record.
  void SetQuestionAndAnswer();
  // The same, and sends them to the server.
  void SavePuzzle();

  // The test run.

  void Play();
  void FadeInBlocks() { ShowBlocks(true); }
  void FadeOutBlocks() { ShowBlocks(false); }

 private:
  struct Removal {
    Cell cell;
    CubeKind kind;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void RemovePowers(engine::Node& hit);
  void Paint(const engine::Node& hit);
  void MouseUp(engine::Node& hit);

  void RemoveCube(engine::Node& cube);
  void PutOn(engine::Node& cube, Face face);
  void RecordPower(Powers power, Cell cell, Face face);
  void TakeOff(engine::Node& cube);

  bool Uses(CubeKind kind) const;
  void ShowBlocks(bool shown);

  Level level_;
  bool isStartPlaced = false;
  bool isHomeSet = false;
  PortalPairs pairs_;

  std::optional<Tool> selected_;
  DirectionChooser chooser_;
  BoardPointer pointer_;
  // Keeps a touch from putting back what its press took away.
  std::optional<Removal> just_removed_;

  engine::Handle<ButtonLevelMaking> buttonLevelMaking;
  engine::Handle<CubeInstanceManager> cubeInstanceManager;
  engine::Handle<PuzzleSolutionManager> puzzleSolutionManager;
};

}  // namespace puzzle
