// The table UI: builds the 3D table, turns the steps that the controller plays into notices, and
// shows the table hub's messages.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/signal.h"
#include "cardtable/table_3d.h"
#include "cardtable/table_model.h"

namespace cardtable {

class NotificationManager;
class VonskGameViewController;

class VonskGameUi {
 public:
  VonskGame3DTable gameTable;
  engine::Handle<VonskGameViewController> controller;
  engine::Handle<NotificationManager> notificationMgr;

  explicit VonskGameUi(VonskGameViewController& controller);

  VonskGame3DTable& getVonskGameTable() { return gameTable; }

  void animateBootInfoReceived(const records::BootInfo& boot);
  void animateTableLeaveReceived(const std::string& jid);
  void showLeaveNotficationForPlayer(const TablePlayer& player);
  void animatePlayerMoneyUpdate(const std::string& money);
  // A player who sits down or stands up shows at once.
  void animateTableUpdateReceived(const records::SeatInfoStruct& seat);
  void setVonskGameViewController(VonskGameViewController& controller);
  void setVonskGameTable(VonskGameViewController& controller);

  void showTableNotification(const std::string& text) { ShowTop(text); }
  void showGameNotification(const std::string& text) { ShowTop(text); }
  void showErrorString(const std::string& text) { ShowTop(text); }
  void showMessageNotification(const std::string& text) { ShowTop(text); }
  void delayedGameNotification();
  // As a middle notice, a moment later.
  void showDelayedResultMsg(std::string text);
  void showJoinNotficationForPlayer(const TablePlayer& player);
  void showWatchingNotficationForPlayer(const TablePlayer& player);
  void clearMyStuffFromGame() { gameTable.clearMyStuffFromGame(); }
  void updateStandUpNextRoundButton();
  // Ends the two subscriptions to the table hub before the UI itself ends.
  void release() { subscriptions_.Clear(); }

  // Nothing of the round, the turn, the winner or the variation shows at this table.
  void onPlayerTurnUpdateRecieved(const records::VonskGamePlayerTurnStruct& /*turn*/) {}
  void animatePlayerTurn(const records::VonskGamePlayerTurnStruct& /*turn*/) {}
  void animatePlayerTurnUpdateReceived(const records::VonskGamePlayerTurnStruct& /*turn*/) {}
  void animateWinnerComes(const records::VonskGameResultStruct& /*result*/) {}
  void animateClearForNextRound(const records::VonskGameResultStruct& /*result*/) {}
  void animateWinnerReceived(const records::VonskGamePlayerStruct& /*winner*/) {}
  void showVariationMenu(const records::ChooseVariationStruct& /*choice*/) {}
  void hideVariationMenu(const records::SelectedVariation& /*chosen*/) {}
  void hideAnyShowSideShowInfoRelatedTo() {}
  void removeSideShowRequestMenu() {}
  void Update() {}

 private:
  void ShowTop(const std::string& text);

  base::Subscriptions subscriptions_;
};

}  // namespace cardtable
