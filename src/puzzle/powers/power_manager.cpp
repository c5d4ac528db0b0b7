/*
 * Puts powers on cubes and takes them off, keeping the faces, the remaining stock, the labels and
 * the portal pairs in step. SetNumberOfPowers sets the stock for a level. Taps then come in
 * through OnUpdate, while drops and ready-made steps come in through the two forms of Place. Taps
 * and drops must pass Accepts, steps must pass Fits. Placements end in PutOn and removals in
 * TakeOff, where face and count change together.
 */
#include "puzzle/powers/power_manager.h"

#include <algorithm>

#include "art/board/view.h"
#include "art/worlds/sky.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/effects/gameplay_pfx_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/level/question.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/screen/button_game_play.h"

namespace puzzle {
namespace {

using JumperType = PowerManager::JumperType;

// A level that did not read gives no powers at all.
PowerCounts StockOf(const Question& question) {
  PowerCounts stock = question.HasLevel() ? question.Current().stock : PowerCounts();
  // ChangeCount clamps between 0 and this stock, and std::clamp needs its upper bound to be no
  // less than its lower one.
  for (int& count : stock.values) count = std::max(count, 0);
  // The editor saves an end without a partner, which could only spoil a pair.
  stock[Powers::Portal] -= stock[Powers::Portal] % 2;
  // Five portal ends, for example, have become four by now: two whole pairs.
  return stock;
}

// The level's own obstacles answer a refused placement with a sound.
void CheckIfTapOnBlocker(const engine::Node& hit) {
  using enum CubeKind;
  const CubeKind kind = FaceOf(hit).value_or(Face()).kind;
  if (kind == NormalDry || kind == NormalBreak || kind == Mine || kind == Shield) {
    Sounds().PlayBlockerSound(Question::currentWorld);
  }
}

CubeKind KindOf(JumperType type) {
  if (type == JumperType::JumperD) return CubeKind::JumpD;
  return type == JumperType::Jumper2 ? CubeKind::Jump2 : CubeKind::Jump;
}

// Whatever is not Jumper2 or JumperD comes out as Jumper, so call this for jumper powers only.
JumperType JumperTypeOf(Powers power) {
  if (power == Powers::JumperD) return JumperType::JumperD;
  return power == Powers::Jumper2 ? JumperType::Jumper2 : JumperType::Jumper;
}

}  // namespace

void PowerManager::SetNumberOfPowers() {
  // `remaining_` falls and rises with the placements, while `currPowerMaxCount` stays as its
  // ceiling.
  currPowerMaxCount = remaining_ = StockOf(node().Get<Question>());
  for (const Powers power : kAllPowers) {
    const int count = currPowerMaxCount[power];
    if (countLabels[power]) countLabels[power]->SetText(count > 0 ? std::to_string(count) : "");
  }
  InitializePowerList();
  SetPowersValue();
  ChangeBackgroundAndText();
  playerController->EnableCharacter(Question::currentWorld);
}

void PowerManager::SetPowersValue() {
  auto* bar = node().Find<PowerLocker>();
  for (const Powers power : kAllPowers) {
    if (bar && currPowerMaxCount[power] == 0) bar->RemovePowerFromPanel(power);
  }
}

void PowerManager::SetPowerNonInteractable() {
  if (screen_) screen_->DisableOtherButtons();
}

void PowerManager::SetPowersInteractable() {
  if (screen_) screen_->EnableOtherButtons();
}

bool PowerManager::ToggleCurentPower(Powers power) {
  // Choosing the selected power again deselects it, and the result tells whether a power is
  // selected now.
  currPower = currPower == power ? std::nullopt : std::optional(power);
  return currPower.has_value();
}

void PowerManager::StopPower(Powers power) {
  // Stopping a power that is not selected leaves the selection and an open chooser alone.
  if (currPower != power) return;
  currPower.reset();
  chooser_.Close();
}

// Changes neither faces nor counts. With `arrows_only` the pairs are kept, since their portals
// still stand on the board.
void PowerManager::ResetPowers(bool arrows_only) {
  chooser_.Close();
  if (!arrows_only) pairs_.Clear();
}

void PowerManager::RefreshCurrentPuzzle() {
  ResetPowers(false);
  if (screen_) screen_->DeselectAllPowers();
  node().Get<PatternManager>().DelayedAwake(true);
}

void PowerManager::Place(Powers power, engine::Node& hit) {
  // Taps and drops stop here when the stock is used up. The form for a ready-made step has no such
  // check; TakeBackStock can free stock for it.
  if (remaining_[power] <= 0) return;
  switch (power) {
    case Powers::Arrow:
      return PlaceArrows(hit);
    case Powers::Slider:
      return PlaceSliders(hit);
    case Powers::Portal:
      return PlacePortals(hit);
    case Powers::Jumper:
    case Powers::Jumper2:
    case Powers::JumperD:
      return PlaceJumpers(hit, JumperTypeOf(power));
    case Powers::PortalR:
      return;
  }
}

void PowerManager::PlaceJumpers(engine::Node& hit, JumperType type) {
  const CubeKind kind = KindOf(type);
  if (type == JumperType::JumperD) return PlaceDirected(kind, hit);
  if (Accepts(hit, kind)) Finish(hit, {kind});
}

void PowerManager::PlacePortals(engine::Node& hit) {
  if (!Accepts(hit, CubeKind::Portal)) return;
  // AddEnd counts the end at once, so it may run only after the cube has been accepted. When all
  // pairs are complete, nothing is placed.
  if (const auto pair = pairs_.AddEnd()) Finish(hit, {.kind = CubeKind::Portal, .pair = *pair});
}

bool PowerManager::Fits(const Placement& step) const {
  const auto plain = [this](Cell cell) {
    const engine::Node* cube = cubes_->FindCube(cell);
    const auto face = cube ? FaceOf(*cube) : std::nullopt;
    // A cube that carries a power fits as well, because PutOn takes the old power off first.
    return face && (face->kind == CubeKind::Normal || PowerOf(face->kind));
  };
  if (step.power != Powers::Portal) return plain(step.cell);
  // A pair needs two different cells, both of them usable.
  return step.partner != step.cell && plain(step.cell) && plain(step.partner);
}

void PowerManager::Place(const Placement& step) {
  if (!Fits(step)) {
    return base::LogWarning("Skipping a {} that has no plain cube", base::NameOf(step.power));
  }
  const bool portals = step.power == Powers::Portal;
  engine::Node* cube = cubes_->FindCube(step.cell);
  engine::Node* partner = portals ? cubes_->FindCube(step.partner) : nullptr;
  if (portals) return PlacePortals(*cube, *partner);
  if (step.power == Powers::Arrow) return PlaceArrows(*cube, step.direction);
  if (step.power == Powers::Slider) return PlaceSliders(*cube, step.direction);
  PlaceJumpers(*cube, step.direction, JumperTypeOf(step.power));
}

void PowerManager::PlaceArrows(engine::Node& cube, Direction direction) {
  Finish(cube, {CubeKind::Arrow, direction});
}

void PowerManager::PlaceSliders(engine::Node& cube, Direction direction) {
  Finish(cube, {CubeKind::Slider, direction});
}

void PowerManager::PlaceJumpers(engine::Node& cube, Direction direction, JumperType type) {
  Finish(cube, {KindOf(type), direction});
}

void PowerManager::PlacePortals(engine::Node& first, engine::Node& second) {
  // The number is claimed before either cube is cleared. An old portal found there then frees its
  // own number and not this one.
  const auto pair = pairs_.AddPair();
  if (!pair) return base::LogWarning("Skipping a pair of portals: there are too many");
  const Face end{.kind = CubeKind::Portal, .pair = *pair};
  // Only the second end goes through Finish, so the placing sound is heard once for the pair.
  PutOn(first, end);
  Finish(second, end);
}

void PowerManager::TakeBackStock(Powers power, int needed, std::span<const Placement> kept) {
  // A step protects its cell only for its own power; a portal step protects both of its ends.
  const auto is_kept = [&](Cell cell) {
    return std::ranges::any_of(kept, [&](const Placement& step) {
      return step.power == power &&
             (step.cell == cell || (power == Powers::Portal && step.partner == cell));
    });
  };
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // Tested before each cube, so no more is taken off than needed. A complete portal pair gives
      // back two at once. If the remaining cubes are all kept, the stock may end below `needed`.
      if (remaining_[power] >= needed) return;
      const Cell cell{row, column};
      engine::Node* cube = cubes_->FindCube(cell);
      if (!cube || is_kept(cell)) continue;
      if (PowerOf(FaceOf(*cube).value_or(Face()).kind) == power) TakeOffPower(*cube);
    }
  }
}

void PowerManager::OnCreate() {
  cubes_ = node().Get<CubeInstanceManager>();
  effects_ = node().Get<GameplayPFXManager>();
  screen_ = node().Find<ButtonGamePlay>();
}

void PowerManager::OnUpdate() {
  // During a drag no cube is barred as just cleared, so a drop may land on any plain one.
  if (isDragSelected) just_removed_ = {};
  if (!screen_ || !screen_->powersActive) return;
  const auto [phase, hit] = pointer_.Poll();
  if (hit && phase == BoardPointer::Phase::kPress) MouseDown(*hit);
  if (hit && phase == BoardPointer::Phase::kRelease) MouseUp(*hit);
}

void PowerManager::InitializePowerList() {
  currPower.reset();
  just_removed_ = {};
}

// A press takes off any placed power, whichever is selected.
void PowerManager::MouseDown(engine::Node& hit) {
  const Face face = FaceOf(hit).value_or(Face());
  if (face.kind == CubeKind::Start) return;
  const auto power = PowerOf(face.kind);
  if (!power) {
    // Pressing a cube without a power ends the bar on cubes cleared earlier, so they can be used
    // again.
    just_removed_ = {};
    return;
  }

  // Closes the chooser but keeps the pairs, which the portals on the board still need.
  ResetPowers(true);
  // For a directed power the release opens the chooser, so that one tap lets the player turn it.
  if (!IsDirected(*power)) just_removed_[*power] = hit;
  TakeOffPower(hit);
}

void PowerManager::MouseUp(engine::Node& hit) {
  // The release that ends a drag is left to DragTest, which places the power itself after a delay.
  if (currPower && !isDragSelected) Place(*currPower, hit);
}

void PowerManager::PlaceDirected(CubeKind kind, engine::Node& hit) {
  // Placing takes two taps: the first opens the chooser above the cube, the second picks a part of
  // it. The chooser is asked first, because the node hit by the second tap is its part and not a
  // cube.
  if (const auto choice = chooser_.Choose(hit)) {
    if (choice->direction) return Finish(*choice->cube, {choice->kind, *choice->direction});
    // A cancelled choice places nothing and spends nothing, but is still heard.
    return Sounds().PlayPowerPlace(Question::currentWorld);
  }
  if (!Accepts(hit, kind)) return;
  // The dial's scale is the inverse of the zoom: a zoom of 2 opens it at 0.5.
  chooser_.Open(hit, kind, 1 / art::BoardZoom(node().Get<engine::Camera>()));
  Sounds().PlayPowerArrowPlace();
}

bool PowerManager::Accepts(const engine::Node& hit, CubeKind kind) const {
  CheckIfTapOnBlocker(hit);
  // A press on a jumper takes it off and leaves a plain cube, on which the release of the same tap
  // would put it straight back. The bar is held for each power, so with Jumper2 selected a tap on
  // a Jumper replaces it.
  return IsKind(hit, CubeKind::Normal) && just_removed_[PowerOf(kind).value()].get() != &hit;
}

void PowerManager::Finish(engine::Node& cube, Face face) {
  chooser_.Close();
  PutOn(cube, face);
  Sounds().PlayPowerPlace(Question::currentWorld);
}

// The old power must go before the new one is counted. Take an arrow replaced by an arrow with 0
// of 2 left: the count goes to 1 and back to 0. The other way round, it would be held at 0 and
// then rise to 1.
void PowerManager::PutOn(engine::Node& cube, Face face) {
  // A hint's step may find a power that the player has put there meanwhile.
  TakeOffPower(cube);
  SetFace(cube, face);
  // `face` has to be that of a power; for any other kind value() throws.
  ChangeCount(PowerOf(face.kind).value(), -1);
  effects_->PlayPowerPlacePFX(Question::currentWorld, cube);
  ShakeCube(cube);
}

void PowerManager::TakeOffPower(engine::Node& cube) {
  const Face face = FaceOf(cube).value();
  // A portal is no use alone, so both ends of its pair go together.
  if (face.kind == CubeKind::Portal) return RemoveCurrentPortals(face.pair);
  if (PowerOf(face.kind)) TakeOff(cube);
}

void PowerManager::TakeOff(engine::Node& cube) {
  // The power is read from the face, so it must be counted before the face is reset.
  ChangeCount(PowerOf(FaceOf(cube).value().kind).value(), +1);
  SetFace(cube, Face());
  ShakeCube(cube);
}

void PowerManager::RemoveCurrentPortals(int pair) {
  for (engine::Node* end : PortalsOf(pair)) TakeOff(*end);
  // The number becomes free again, and a later portal may get it.
  pairs_.Remove(pair);
}

void PowerManager::ChangeCount(Powers power, int change) {
  int& count = remaining_[power];
  // The count stays between 0 and the level's stock, even when a step is placed with nothing left.
  count = std::clamp(base::SaturatingAdd(count, change), 0, currPowerMaxCount[power]);
  // A power that is used up shows "0" here, whereas one that the level never gave starts with an
  // empty label.
  if (countLabels[power]) countLabels[power]->SetText(std::to_string(count));
}

void PowerManager::ChangeBackgroundAndText() {
  if (BgObject) BgObject->Show(Question::currentWorld);
  effects_->PlayWorldAmbient(Question::currentWorld);
}

}  // namespace puzzle
