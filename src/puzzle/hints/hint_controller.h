// Spends a hint and shows it: once the server has confirmed, the board is rebuilt and the level's
// answer is placed on it step by step. The count of hints is the server's; this only shows it.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "records/hints.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace puzzle {

class HintController : public engine::Component {
 public:
  static constexpr int kAllSteps = -1;

  engine::Handle<engine::Node> hintButton;  // The collapsed control.
  engine::Handle<engine::Node> hintPanel;
  engine::Handle<ui::Button> HintOpenButton;
  engine::Handle<ui::Button> SolveButton;
  engine::Handle<ui::Label> AllstepsCount;
  engine::Handle<ui::Label> AllstepsCountInCollapse;
  // A panel may do without these three.
  engine::Handle<ui::Button> OneHintButton;
  engine::Handle<ui::Button> TwoHintsButton;
  engine::Handle<ui::Button> AllHintsButton;

  int totalNumofHints = 0;  // The answer's entries, as of the last hint.
  records::HintTypes selectedNumOfHints = records::HintTypes::ALLSTEPS;  // By EnableHints.

  static int GetInt(char digit) { return digit - '0'; }

  void OpenHintPanel();
  // The way back to the collapsed control, from every state.
  void DisableHintPanel();
  void BuyHints();
  // Writes the player's counts on the step buttons.
  void SetHintsButtons();

  // These two ask for a hint if the game is online: the first for all steps, the second for a kind.
  void ToggleHintButton();
  void EnableHints(records::HintTypes kind);
  // Asks the server, or offers the store to a player who holds none of the kind.
  void UseHint(records::HintTypes kind);

  // Places that many steps of the answer on a rebuilt board.
  void ShowHint(int steps);
  void StopShowing() { showing_.Stop(); }
  // The steps are still being placed.
  bool IsShowing() const { return showing_.Running(); }

 private:
  void OnEnable() override;
  void OnDisable() override { DisableHintPanel(); }

  void HandleUseHintSuccess(bool accepted);
  void HandleUseHintError(const std::string& error);
  void OpenStoreToBuyHint();
  void AssignHintsText();
  void SetWaiting(bool waiting);
  // Reads the level's answer, and greys out the step buttons that it is too short for.
  void SetNumberOfPowers();
  engine::Routine PlaceSteps(int steps);
  void HintAnalytics(std::string_view event) const;

  int allHintsCount = 0;
  // A hint has been asked for, and its answer has not come yet.
  bool asked_ = false;
  engine::RoutineSlot showing_;
};

}  // namespace puzzle
