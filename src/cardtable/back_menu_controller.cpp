/*
 * Turns the taps on the table's back menu into requests to the table hub, and fills its labels and
 * check box from the table's view controller. That the menu is open is noted twice, in isOpen here
 * and in isBackMenuOpen on the DialogManager: showBackMenu sets both at once, and Close clears
 * both a frame after it starts. Opening and closing share one routine slot, moving_.
 */
#include "cardtable/back_menu_controller.h"
#include "engine/scene/find.h"

#include "cardtable/dialog_manager.h"
#include "cardtable/table_3d.h"
#include "cardtable/table_ui.h"
#include "cardtable/table_util.h"
#include "cardtable/view_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

// Looked up by name on each call and not kept, so callers must be ready for null.
DialogManager* Dialogs() {
  const engine::Node* dialogs = engine::FindByName(state::Const::GO_DIALOGS);
  return dialogs ? dialogs->Find<DialogManager>() : nullptr;
}

}  // namespace

void BackMenuController::OnBackToLobbyBtnClick() {
  // With no table model there is nothing to leave, but the menu still closes and the table is
  // still hidden.
  if (const auto& game = TableModel()) TableHub().leaveTable(game->getTableId());
  closeBackMenu();
  TableHub().hideVonskGameTable("");
  TableHub().showOtherGamePromotionsDialog();
}

void BackMenuController::OnStandupBtnClick() {
  if (Util::IsTournament()) return;
  VonskGameViewController* controller = VonskGameViewController::getInstance();
  if (!controller) return;
  TableHub().standUpFromTable(controller->m_tableId, true, 0);
  closeBackMenu();
}

void BackMenuController::OnStandupNextRoundBtnClick() {
  if (Util::IsTournament() || !getPlayer()) return;
  ToggleStandUpNextRound();
}

void BackMenuController::OnNextRoundChekedBtnCLick() {
  if (getPlayer()) {
    ToggleStandUpNextRound();
  } else {
    // The tap has turned the box already; nothing was asked, so it shows what was.
    ShowNextRoundChoice();
  }
}

void BackMenuController::ToggleStandUpNextRound() {
  VonskGameViewController* controller = VonskGameViewController::getInstance();
  // A table that has just gone is asked nothing.
  if (!controller || !TableHub().matchTableId(controller->m_tableId)) return ShowNextRoundChoice();
  const bool was = controller->m_standupNextRound;
  // With the box unticked `was` is false and 1 is sent; the next call finds it true, sends 0 and
  // unticks the box.
  TableHub().standUpFromTable(controller->m_tableId, false, was ? 0 : 1);
  controller->m_standupNextRound = !was;
  ShowNextRoundChoice();
  closeBackMenu();
}

void BackMenuController::ShowNextRoundChoice() {
  const auto* controller = VonskGameViewController::getInstance();
  if (nextRoundCheck) nextRoundCheck->SetOnSilently(controller && controller->m_standupNextRound);
}

void BackMenuController::closeBackMenu() {
  const DialogManager* dialogs = Dialogs();
  // Both flags must say that the menu is open, so a call on a closed one, as CloseAll may make,
  // does nothing.
  if (isOpen && dialogs && dialogs->isBackMenuOpen) Restart(moving_, Close());
}

TablePlayer BackMenuController::getPlayer() const {
  const VonskGameViewController* controller = VonskGameViewController::getInstance();
  if (!controller || !controller->gameUi()) return nullptr;
  return controller->gameUi()->getVonskGameTable().getMyPlayer();
}

void BackMenuController::showBackMenu(const Part& backBtn) {
  backButton = backBtn;
  DialogManager* dialogs = Dialogs();
  // Without the manager the menu stays shut: closeBackMenu needs the manager's flag, and could not
  // close it again.
  if (!dialogs) return;
  isOpen = true;
  dialogs->isBackMenuOpen = true;
  ShowChoices();
  Restart(moving_, Open());
}

void BackMenuController::ShowChoices() {
  setAmts();
  ShowNextRoundChoice();
}

// The table's stakes, as far as the table has told them.
void BackMenuController::setAmts() {
  const VonskGameViewController* controller = VonskGameViewController::getInstance();
  if (!controller) return;
  const TableStakes stakes = controller->Stakes();
  const auto write = [](const Amount& label, const std::string& value) {
    if (label) label->SetText(value.empty() ? "-" : value);
  };
  write(backMenuBootAmount, stakes.boot);
  write(backMenuMaxChaal, stakes.max_chaal);
  write(backMenuNumOfBlinds, stakes.blinds);
  write(backMenuPotLimit, stakes.pot_limit);
}

engine::Routine BackMenuController::Open() {
  if (panel) panel->SetActive(true);
  co_await engine::NextFrame();
}

engine::Routine BackMenuController::Close() {
  // Both flags fall a frame late, so whoever asks within the frame of the tap still finds the menu
  // open.
  co_await engine::NextFrame();
  isOpen = false;
  if (DialogManager* dialogs = Dialogs()) dialogs->isBackMenuOpen = false;
  if (panel) panel->SetActive(false);
}

}  // namespace cardtable
