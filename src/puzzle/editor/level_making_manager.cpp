/*
 * Holds the level being built, and keeps its grid and stock in step with the cubes, the
 * placeholders and the recorded answer. A press removes, a pointer held down paints, and a release
 * places; drags from the bar end in the same placing methods. The question is written from the
 * level and the answer from the powers that the player put down. Board input is ignored during a
 * test run or a save.
 */
#include "puzzle/editor/level_making_manager.h"

#include <algorithm>

#include "hub/main_app.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/level/puzzle_solution_manager.h"
#include "shell/services/puzzle_state.h"

namespace puzzle {

using engine::Node;
using shell::PuzzleState;

bool LevelMakingManager::ToggleCurentPower(Tool tool) {
  selected_ = selected_ == tool ? std::nullopt : std::optional(tool);
  return selected_.has_value();
}

void LevelMakingManager::StopPower(Tool tool) {
  if (selected_ != tool) return;
  selected_.reset();
  chooser_.Close();
}

void LevelMakingManager::PlaceCube(Tool tool, const Node& hit) {
  if (!IsPlaceholder(hit) || cubeInstanceManager->FindCube(CellOf(hit))) return;
  const Cell cell = CellOf(hit);
  // Callers pass only a tool that paints, for which both conversions must give a value; an empty
  // one throws.
  const Ground ground = GroundOf(KindMadeBy(tool).value()).value();
  level_.grid.Set(cell, ground);
  cubeInstanceManager->AddCube(TakeCube(cell, ground, kLook, *CubeHolder));
  // A cell shows either its placeholder or its cube; RemoveCube brings the placeholder back.
  pCubes.at(cell)->SetActive(false);
}

void LevelMakingManager::Place(Tool tool, Node& hit) {
  const auto kind = KindMadeBy(tool);
  if (!kind || Paints(tool)) return;
  if (RefuseIfPlaced(tool)) return buttonLevelMaking->DeselectAllPowers();

  // An open chooser gets the tap first. If it answers, the tap is used up, even when no direction
  // was chosen and nothing is placed.
  if (const auto choice = chooser_.Choose(hit)) {
    if (choice->direction) PutOn(*choice->cube, {choice->kind, *choice->direction});
    return;
  }
  if (!IsKind(hit, CubeKind::Normal)) return;
  if (NeedsDirection(*kind)) return chooser_.Open(hit, *kind);
  // Only a portal needs a pair number, and when none is given nothing is placed. Other kinds carry
  // 0.
  const auto pair = kind == CubeKind::Portal ? pairs_.AddEnd() : 0;
  if (pair) PutOn(hit, {.kind = *kind, .pair = *pair});
}

bool LevelMakingManager::RefuseIfPlaced(Tool tool) const {
  if (tool == Tool::Start && isStartPlaced) {
    buttonLevelMaking->ShowMessage("Start Already Placed.");
  } else if (tool == Tool::Home && isHomeSet) {
    buttonLevelMaking->ShowMessage("Home Already Placed.");
  } else {
    return false;
  }
  return true;
}

// Takes the highest category among the tools whose piece is in the level, and at least 1: pieces
// of categories 1, 3 and 2 give 3.
int LevelMakingManager::GetMaxWorldIndex() const {
  int world = 1;
  for (const ToolFacts& facts : kTools) {
    if (Uses(facts.makes)) world = std::max(world, facts.category);
  }
  return world;
}

void LevelMakingManager::SetQuestionAndAnswer() {
  // Set before the question is written, since that is made from the whole level. World 1 is stored
  // as 0.
  level_.world = GetMaxWorldIndex() - 1;
  state::LoadSavePuzzle& state = PuzzleState();
  state.CreatedPuzzleWorld = level_.world;
  state.CreatedPuzzleQuestion = WriteQuestion(level_);
  state.SavePuzzleToFile(state.CreatedPuzzleQuestion);
  state.CreatedPuzzleAnswer = puzzleSolutionManager->SaveAnswer();
}

void LevelMakingManager::SavePuzzle() {
  // Refreshes PuzzleState first, so that what is sent, and what may later be kept on the device,
  // is the board as it stands.
  SetQuestionAndAnswer();
  const state::LoadSavePuzzle& state = PuzzleState();
  hub::Hub().SavePuzzle(state.CreatedPuzzleWorld, state.CreatedPuzzleQuestion,
                        state.CreatedPuzzleAnswer);
}

void LevelMakingManager::Play() {
  playerController->DelayedStart(level_.start, level_.home);
  playerController->SetInitDirection(level_.start_direction);
  playerController->PlayGame();
}

void LevelMakingManager::OnCreate() {
  buttonLevelMaking = node().Get<ButtonLevelMaking>();
  cubeInstanceManager = node().Get<CubeInstanceManager>();
  puzzleSolutionManager = node().Get<PuzzleSolutionManager>();
}

void LevelMakingManager::OnUpdate() {
  if (buttonLevelMaking->GetIsSaving() || buttonLevelMaking->GetIsPlaying()) return;
  using enum BoardPointer::Phase;
  const auto [phase, hit] = pointer_.Poll();
  // Done before the check for a hit, so that a press beside the board also forgets the last
  // removal.
  if (phase == kPress) just_removed_.reset();
  if (!hit) return;
  if (phase == kPress) RemovePowers(*hit);
  phase == kRelease ? MouseUp(*hit) : Paint(*hit);
}

// A press takes off what stands on a cube, whichever tool is in hand. It takes a bare cube away
// unless the tool is one that would go on it.
void LevelMakingManager::RemovePowers(Node& hit) {
  const auto face = FaceOf(hit);
  if (!face) return;
  const bool bare = !MarkOf(face->kind);
  if (bare && selected_ && !Paints(*selected_)) return;

  // Recorded before the removal, which resets the face or gives the cube back.
  just_removed_ = {CellOf(hit), face->kind};
  chooser_.Close();
  if (bare) return RemoveCube(hit);
  if (face->kind != CubeKind::Portal) return TakeOff(hit);
  // Pressing one portal takes off every placed end of its pair. The ends are found by the pair's
  // number, so the pair itself is dropped last.
  for (Node* end : PortalsOf(face->pair)) TakeOff(*end);
  pairs_.Remove(face->pair);
}

void LevelMakingManager::Paint(const Node& hit) {
  if (!selected_ || !Paints(*selected_) || !IsPlaceholder(hit)) return;
  // Without this check, the press that takes a cube away would lay it again at once, as the same
  // press goes on to paint.
  if (!just_removed_ || just_removed_->cell != CellOf(hit)) PlaceCube(*selected_, hit);
}

void LevelMakingManager::MouseUp(Node& hit) {
  if (!selected_) return;
  // Releasing on the cube whose piece this press took off, with that piece's own tool in hand,
  // leaves it off, so a tap removes it. A release on another cube goes on to place it there. The
  // home is an exception, and goes straight back.
  if (just_removed_ && KindMadeBy(*selected_) == just_removed_->kind) {
    // What has a direction is offered again, so that one tap lets the player turn it.
    const bool stays_off = !NeedsDirection(just_removed_->kind) && selected_ != Tool::Home;
    if (stays_off && cubeInstanceManager->FindCube(just_removed_->cell) == &hit) return;
  }
  Place(*selected_, hit);
}

void LevelMakingManager::RemoveCube(Node& cube) {
  const Cell cell = CellOf(cube);
  level_.grid.Set(cell, Ground::Empty);
  cubeInstanceManager->RemoveCube(cube);
  GiveBackCube(cube);
  pCubes.at(cell)->SetActive(true);
}

void LevelMakingManager::PutOn(Node& cube, Face face) {
  const Cell cell = CellOf(cube);
  SetFace(cube, face);
  ShakeCube(cube);
  Sounds().PlayPowerPlace(kLook);

  // A piece is recorded in one way only: a power in the stock and the answer, a ground in the
  // grid, the start and the home in fields of their own. Only these last two drop the tool, since
  // each can be placed just once; the others stay in hand for the next cube.
  if (const auto power = PowerOf(face.kind)) return RecordPower(*power, cell, face);
  if (const auto ground = GroundOf(face.kind)) return level_.grid.Set(cell, *ground);
  if (face.kind == CubeKind::Start) {
    isStartPlaced = true;
    level_.start = cell;
    level_.start_direction = face.direction;
  } else {
    isHomeSet = true;
    level_.home = cell;
  }
  buttonLevelMaking->DeselectAllPowers();
}

void LevelMakingManager::RecordPower(Powers power, Cell cell, Face face) {
  // Each portal counts by itself, so one end makes the stock 1 and a whole pair 2, while the
  // answer gets both ends when the second is placed.
  ++level_.stock[power];
  if (power != Powers::Portal) return puzzleSolutionManager->Add(power, cell, face.direction);
  // The answer holds whole pairs only.
  if (!pairs_.IsComplete(face.pair)) return;
  for (const Node* end : PortalsOf(face.pair)) puzzleSolutionManager->AddPortal(CellOf(*end));
}

void LevelMakingManager::TakeOff(Node& cube) {
  const Cell cell = CellOf(cube);
  // Read before the face is reset, because the bookkeeping below depends on it. A cube without a
  // face would throw here.
  const CubeKind kind = FaceOf(cube).value().kind;
  SetFace(cube, Face());
  ShakeCube(cube);

  // What remains is a bare cube, so a ground piece must not stay in the grid.
  level_.grid.Set(cell, Ground::Normal);
  if (kind == CubeKind::Start) isStartPlaced = false;
  if (kind == CubeKind::Home) isHomeSet = false;
  if (const auto power = PowerOf(kind)) {
    --level_.stock[*power];
    puzzleSolutionManager->Remove(*power, cell);
  }
}

// By the level and not by the cubes, some of which a test run uses up.
bool LevelMakingManager::Uses(CubeKind kind) const {
  if (const auto power = PowerOf(kind)) return level_.stock[*power] > 0;
  // A kind that is neither a power nor a ground gives an empty value here, which equals no cell,
  // so it counts as unused.
  const auto ground = GroundOf(kind);
  return std::ranges::any_of(kAllCells, [&](Cell cell) { return level_.grid.At(cell) == ground; });
}

void LevelMakingManager::ShowBlocks(bool shown) {
  for (const auto& [cell, placeholder] : pCubes) {
    // Showing the blocks again skips each cell that has a cube in the level, so that no
    // placeholder comes up in its place.
    placeholder->SetActive(shown && level_.grid.At(cell) == Ground::Empty);
  }
}

}  // namespace puzzle
