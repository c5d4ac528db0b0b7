// The player's stock of powers for the level on the board. It turns taps on the board into placed
// powers and back. Nothing is stored: a rebuilt board starts from the level's stock again.
#pragma once

#include <optional>
#include <span>

#include "engine/scene/node.h"
#include "puzzle/level/answer.h"
#include "puzzle/powers/board_pointer.h"
#include "puzzle/powers/direction_chooser.h"
#include "puzzle/powers/portal_pairs.h"

namespace art {
class Sky;
}
namespace ui {
class Label;
}

namespace puzzle {

class ButtonGamePlay;
class CubeInstanceManager;
class GameplayPFXManager;
class PlayerController;

class PowerManager : public engine::Component {
 public:
  enum class JumperType { Jumper, Jumper2, JumperD };

  engine::Handle<PlayerController> playerController;
  PerPower<engine::Handle<ui::Label>> countLabels;
  engine::Handle<art::Sky> BgObject;

  // A power is being dragged from the bar; the drag, not the release, places it.
  bool isDragSelected = false;

  // Takes the stock of the level that was just built.
  void SetNumberOfPowers();
  // Greys out the buttons of the powers that the level gives none of.
  void SetPowersValue();
  // The bar is locked while a board forms.
  void SetPowerNonInteractable();
  void SetPowersInteractable();
  int GetRemainingPowerCount(Powers power) const { return remaining_[power]; }

  std::optional<Powers> SelectedPower() const { return currPower; }
  void SelectPower(Powers power) { currPower = power; }
  // Answers whether it is selected now.
  bool ToggleCurentPower(Powers power);
  void StopPower(Powers power);

  // Closes the chooser, and unless `arrows_only` forgets the portal pairs too.
  void ResetPowers(bool arrows_only);
  // Rebuilds the board, without any of the placed powers.
  void RefreshCurrentPuzzle();

  // What a tap on `hit` does while `power` is selected. A directed power takes two: one on the
  // cube, one on the chooser.
  void Place(Powers power, engine::Node& hit);
  void PlaceArrows(engine::Node& hit) { PlaceDirected(CubeKind::Arrow, hit); }
  void PlaceSliders(engine::Node& hit) { PlaceDirected(CubeKind::Slider, hit); }
  void PlaceJumpers(engine::Node& hit, JumperType type);
  void PlacePortals(engine::Node& hit);

  // A step of an answer, placed whatever the stock. One that names an empty cell or a cube that
  // takes no power (the start, the home, a mine...) is logged and skipped, as is a pair of portals
  // too many.
  void Place(const Placement& step);
  // Whether each cube that `step` names is a plain cube, with or without a power on it.
  bool Fits(const Placement& step) const;
  void PlaceArrows(engine::Node& cube, Direction direction);
  void PlaceSliders(engine::Node& cube, Direction direction);
  void PlaceJumpers(engine::Node& cube, Direction direction, JumperType type);
  void PlacePortals(engine::Node& first, engine::Node& second);
  // Takes off what else is on the board of `power`, outside the cells that `kept` gave it, until
  // the stock holds `needed`: a step of an answer takes back what the player has spent meanwhile.
  void TakeBackStock(Powers power, int needed, std::span<const Placement> kept);

 private:
  void OnCreate() override;
  void OnEnable() override { ChangeBackgroundAndText(); }
  void OnUpdate() override;
  void OnDisable() override { ResetPowers(false); }

  void InitializePowerList();
  void MouseDown(engine::Node& hit);
  void MouseUp(engine::Node& hit);
  void PlaceDirected(CubeKind kind, engine::Node& hit);
  // Whether a tap on `hit` may put a `kind` there.
  bool Accepts(const engine::Node& hit, CubeKind kind) const;
  // The last step of every placement.
  void Finish(engine::Node& cube, Face face);
  void PutOn(engine::Node& cube, Face face);
  // Whatever power is on `cube`; a portal goes with its other end.
  void TakeOffPower(engine::Node& cube);
  void TakeOff(engine::Node& cube);
  void RemoveCurrentPortals(int pair);
  void ChangeCount(Powers power, int change);
  void ChangeBackgroundAndText();

  PowerCounts currPowerMaxCount;
  PowerCounts remaining_;
  std::optional<Powers> currPower;
  DirectionChooser chooser_;
  PortalPairs pairs_;
  // Keeps the release of a tap from putting back what its press took off.
  PerPower<engine::Handle<engine::Node>> just_removed_;
  BoardPointer pointer_;

  engine::Handle<CubeInstanceManager> cubes_;
  engine::Handle<GameplayPFXManager> effects_;
  engine::Handle<ButtonGamePlay> screen_;  // Empty for a board that is played without a screen.
};

}  // namespace puzzle
