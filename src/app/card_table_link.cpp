/*
 * Passes each leaderboard request on to the hub, and drops it silently while no hub::MainApp
 * exists. Leaving also needs a demo game, whose own table id says which table to leave.
 */
#include "app/card_table_link.h"

#include "hub/app_delegate.h"
#include "hub/main_app.h"
#include "hub/table/vonsk_demo_game.h"

namespace app {

void CardTableLink::getLeaderboardFriendTableInfo(const std::string& friend_jid) {
  if (hub::MainApp::m_mainApp) hub::Hub().getLeaderboardFriendTableInfo(friend_jid);
}

void CardTableLink::setToJoinTableId(const records::Jid& table) {
  if (hub::MainApp::m_mainApp) hub::Hub().getAppDelegate().setToJoinTableId(table);
}

void CardTableLink::LeaveOpenTable() {
  const auto game = hub::VonskDemoGame::getInstance();
  if (game && hub::MainApp::m_mainApp) hub::Hub().getAppDelegate().leaveTable(game->getTableId());
}

}  // namespace app
