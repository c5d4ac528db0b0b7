#include "puzzle/powers/power_manager.h"

#include <algorithm>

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

PowerCounts StockOf(const Question& question) {
  PowerCounts stock = question.HasLevel() ? question.Current().stock : PowerCounts();
  for (int& count : stock.values) count = std::max(count, 0);
  // The editor saves an end without a partner, which could only spoil a pair.
  stock[Powers::Portal] -= stock[Powers::Portal] % 2;
  return stock;
}

// The level's own obstacles answer a refused placement with a sound.
bool IsBlocker(CubeKind kind) {
  using enum CubeKind;
  return kind == NormalDry || kind == NormalBreak || kind == Mine || kind == Shield;
}

}  // namespace

void PowerManager::SetNumberOfPowers() {
  stock_ = remaining_ = StockOf(node().Get<Question>());
  for (const Powers power : kAllPowers) {
    const int count = stock_[power];
    if (countLabels[power]) countLabels[power]->SetText(count > 0 ? std::to_string(count) : "");
  }
  selected_.reset();
  just_removed_ = {};
  SetPowersValue();
  ChangeBackground();
  playerController->EnableCharacter(Question::currentWorld);
}

void PowerManager::SetPowersValue() {
  auto* bar = node().Find<PowerLocker>();
  for (const Powers power : kAllPowers) {
    if (bar && stock_[power] == 0) bar->RemovePowerFromPanel(power);
  }
}

bool PowerManager::ToggleCurentPower(Powers power) {
  selected_ = selected_ == power ? std::nullopt : std::optional(power);
  return selected_.has_value();
}

void PowerManager::StopPower(Powers power) {
  if (selected_ != power) return;
  selected_.reset();
  chooser_.Close();
}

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
  if (remaining_[power] <= 0) return;
  if (const auto choice = chooser_.Choose(hit)) {
    if (choice->direction) PutOn(*choice->cube, {choice->kind, *choice->direction});
    return Sounds().PlayPowerPlace(Question::currentWorld);
  }
  const auto face = FaceOf(hit);
  if (face && face->kind == CubeKind::Normal) PlaceOnPlain(power, hit);
  if (face && IsBlocker(face->kind)) Sounds().PlayBlockerSound(Question::currentWorld);
}

void PowerManager::Place(const Placement& step) {
  const bool portals = step.power == Powers::Portal;
  engine::Node* cube = cubes_->FindCube(step.cell);
  engine::Node* partner = portals ? cubes_->FindCube(step.partner) : nullptr;
  if (!cube || (portals && (!partner || partner == cube))) {
    return base::LogWarning("Skipping a {} that has no cube", base::NameOf(step.power));
  }
  const auto pair = portals ? pairs_.AddPair() : 0;
  if (!pair) return base::LogWarning("Skipping a pair of portals: there are too many");

  chooser_.Close();
  const Face face{KindOf(step.power), step.direction, *pair};
  PutOn(*cube, face);
  if (partner) PutOn(*partner, face);
  Sounds().PlayPowerPlace(Question::currentWorld);
}

void PowerManager::OnCreate() {
  cubes_ = node().Get<CubeInstanceManager>();
  effects_ = node().Get<GameplayPFXManager>();
  screen_ = node().Find<ButtonGamePlay>();
}

void PowerManager::OnUpdate() {
  if (isDragSelected) just_removed_ = {};
  if (!screen_ || !screen_->powersActive) return;
  const auto [phase, hit] = pointer_.Poll();
  if (hit && phase == BoardPointer::Phase::kPress) MouseDown(*hit);
  if (hit && phase == BoardPointer::Phase::kRelease) MouseUp(*hit);
}

// A press takes off any placed power, whichever is selected.
void PowerManager::MouseDown(engine::Node& hit) {
  const Face face = FaceOf(hit).value_or(Face());
  if (face.kind == CubeKind::Start) return;
  const auto power = PowerOf(face.kind);
  if (!power) {
    just_removed_ = {};
    return;
  }

  ResetPowers(true);
  // For a directed power the release opens the chooser, so that one tap lets the player turn it.
  if (!IsDirected(*power)) just_removed_[*power] = hit;
  if (power == Powers::Portal) return RemoveCurrentPortals(face.pair);
  TakeOff(hit);
}

void PowerManager::MouseUp(engine::Node& hit) {
  if (selected_ && !isDragSelected) Place(*selected_, hit);
}

void PowerManager::PlaceOnPlain(Powers power, engine::Node& cube) {
  if (IsDirected(power)) {
    chooser_.Open(cube, KindOf(power));
    return Sounds().PlayPowerArrowPlace();
  }
  if (power == Powers::PortalR || just_removed_[power].get() == &cube) return;
  const auto pair = power == Powers::Portal ? pairs_.AddEnd() : 0;
  if (!pair) return;
  PutOn(cube, {.kind = KindOf(power), .pair = *pair});
  Sounds().PlayPowerPlace(Question::currentWorld);
}

void PowerManager::PutOn(engine::Node& cube, Face face) {
  SetFace(cube, face);
  ChangeCount(PowerOf(face.kind).value(), -1);
  effects_->PlayPowerPlacePFX(Question::currentWorld, cube);
  ShakeCube(cube);
}

void PowerManager::TakeOff(engine::Node& cube) {
  ChangeCount(PowerOf(FaceOf(cube).value().kind).value(), +1);
  SetFace(cube, Face());
  ShakeCube(cube);
}

void PowerManager::RemoveCurrentPortals(int pair) {
  for (engine::Node* end : PortalsOf(pair)) TakeOff(*end);
  pairs_.Remove(pair);
}

void PowerManager::ChangeCount(Powers power, int change) {
  int& count = remaining_[power];
  count = std::clamp(base::SaturatingAdd(count, change), 0, stock_[power]);
  if (countLabels[power]) countLabels[power]->SetText(std::to_string(count));
}

void PowerManager::ChangeBackground() {
  if (BgObject) BgObject->Show(Question::currentWorld);
  effects_->PlayWorldAmbient(Question::currentWorld);
}

}  // namespace puzzle
