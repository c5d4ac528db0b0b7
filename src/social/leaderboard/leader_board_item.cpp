/*
 * Fills a friend's row and carries the exchange that leads to that friend's card table. An info
 * tap asks the card table port about the friend; the reply comes back through the hub to
 * LeaderBoardItemOwner, which finds the row by jid and calls ShowTable. That stores the table id
 * which a join tap then uses.
 */
#include "social/leaderboard/leader_board_item.h"

#include "base/log.h"
#include "base/service.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/widgets/friend_picture.h"
#include "social/leaderboard/card_table_port.h"
#include "social/leaderboard/infinite_list_populator_leader_board.h"
#include "social/leaderboard/leader_board_screen.h"
#include "state/util/const.h"

namespace social {

void LeaderBoardItem::Show(const std::shared_ptr<records::Friend>& person) {
  node().name = "Friend_" + person->FriendName();
  onlineMark->SetActive(person->IsOnline());
  setActiveChatBtn(person->IsOnline());
  UserName->SetText(person->FriendName());
  UserChips->SetText(person->Money);
  UserLevel->SetText(person->Level);
  UserImage->Show(person);
  // The row may still show the status and join button of an earlier query, so both go off before
  // the new ids are set.
  HideTable();
  Jid = person->FriendJid() ? person->FriendJid()->ToString() : "";
  TableId = person->PlayerTableInfo ? person->PlayerTableInfo->m_tableId : "";
}

void LeaderBoardItem::ShowTable(const records::PlayerTableInfo& table) {
  UserStatus->SetText(table.m_message);
  setActiveUserPlayingStatus(true);
  setActiveJoinBtn(table.m_join);
  TableId = table.m_tableId;
}

void LeaderBoardItem::HideTable() {
  setActiveJoinBtn(false);
  setActiveUserPlayingStatus(false);
}

void LeaderBoardItem::setActiveUserPlayingStatus(bool active) { UserStatus->SetVisible(active); }

void LeaderBoardItem::OnPress(bool isDown) {
  if (listPopulator) listPopulator->itemIsPressed(itemDataIndex, isDown);
}

void LeaderBoardItem::onInfoBtnClick() {
  // Registered rows drop their tables first, so that the answer appears with no other friend's
  // status beside it.
  if (screen) {
    for (const auto& [jid, row] : screen->getItemsList()) {
      if (row) row->HideTable();
    }
  }
  const auto person = hub::Hub().FriendStore.GetFriendByJabberId(Jid);
  if (!person || !person->IsOnline()) {
    UserStatus->SetText("Friend Is Offline");
    setActiveUserPlayingStatus(true);
  } else if (auto* card_table = base::Find<CardTablePort>()) {
    card_table->getLeaderboardFriendTableInfo(Jid);
  }
}

void LeaderBoardItem::onJoinBtnClick() {
  base::LogInfo("Joining Friend Table");
  auto* card_table = base::Find<CardTablePort>();
  // Checked before anything changes: without a table id or a port the board stays open and the
  // buttons untouched.
  if (TableId.empty() || !card_table) return;
  const engine::Node* buttons = engine::FindByName(state::Const::GO_MENU_BUTTONS);
  if (auto* opener = buttons ? buttons->FindChild("LeaderBtn_Btn") : nullptr) {
    opener->SetActive(true);
  }
  // The destination is set before the open table is left, and the board closes in between.
  card_table->setToJoinTableId(records::Jid(TableId));
  if (screen) screen->closeLeaderBoard();
  card_table->LeaveOpenTable();
}

void LeaderBoardItemOwner::OnEnable() {
  Listen(hub::Hub().OnLeaderBoardSuccess, &LeaderBoardItemOwner::OnLeaderBoardSuccess);
  Listen(hub::Hub().OnLeaderBoardPlayerInfoRetrieved,
         &LeaderBoardItemOwner::OnLeaderBoardPlayerInfoRetrieved);
}

void LeaderBoardItemOwner::OnLeaderBoardPlayerInfoRetrieved(const records::PlayerTableInfo& table) {
  if (LeaderBoardItem* row = ItemOf(table.m_player)) row->ShowTable(table);
  base::LogInfo("Retrieved Leaderboard Info");
}

LeaderBoardItem* LeaderBoardItemOwner::ItemOf(const std::string& jid) {
  // Find gives null for an unknown jid, while a known one can still hold a handle whose row is
  // gone.
  const auto* row = listItems.Find(jid);
  return row ? row->get() : nullptr;
}

}  // namespace social
