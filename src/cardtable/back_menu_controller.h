// The menu that the back key brings up at the table: back to the lobby, stand up now, stand up
// after this round, and the table's stakes.
#pragma once

#include "cardtable/table_model.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace cardtable {

class BackMenuController : public engine::Component {
 public:
  using Part = engine::Handle<engine::Node>;
  using Amount = engine::Handle<ui::Label>;

  Part backToLobby, standUp, standUpNextRound, BG, dummyClose;
  Amount backMenuBootAmount, backMenuMaxChaal, backMenuNumOfBlinds, backMenuPotLimit;
  bool isOpen = false;
  Part backButton;
  // What opens and closes; the component's own node stays active, to run the routines.
  Part panel;
  // The check box beside "stand up after this round".
  engine::Handle<ui::Toggle> nextRoundCheck;

  void OnBackToLobbyBtnClick();
  void OnStandupBtnClick();
  void OnStandupNextRoundBtnClick();
  void OnNextRoundChekedBtnCLick();
  void closeBackMenu();
  TablePlayer getPlayer() const;
  void showBackMenu(const Part& backBtn);
  void setAmts();
  // The table's stakes, and the check box as the player left it at this table.
  void ShowChoices();

 private:
  void ToggleStandUpNextRound();
  // The box shows what was asked of this table: ticked once a stand-up after the round was.
  void ShowNextRoundChoice();
  engine::Routine Open();
  engine::Routine Close();

  engine::RoutineSlot moving_;
};

// The table-information dialog, which the dialog manager opens and closes.
class TableInfoDialog : public engine::Component {};

}  // namespace cardtable
