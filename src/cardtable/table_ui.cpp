/*
 * Carries out the steps that the controller plays, as changes to the 3D table, to my player's
 * chips and as notices at the top of the screen. The constructor wakes the table, finds the
 * notification manager and subscribes to the table hub; one of those handlers holds this object,
 * so the subscriptions must not outlive it. A change of table comes in through
 * setVonskGameViewController, which binds the seats again and holds back the next step for a
 * moment.
 */
#include "cardtable/table_ui.h"
#include "engine/scene/find.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/notification_manager.h"
#include "cardtable/seat_view.h"
#include "cardtable/view_controller.h"
#include "hub/main_app.h"
#include "records/friend.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

using state::Const;

constexpr float kBootHold = 1;       // Seconds before the next step.
constexpr float kRedrawHold = 0.5f;  // Seconds after the table is bound.

NotificationManager* FindNotifications() {
  const engine::Node* node = engine::FindByName(Const::GO_NOTIFICATION);
  return node ? node->Find<NotificationManager>() : nullptr;
}

// Handle and text are taken by value, since the routine goes on after its caller has returned. The
// handle is tested only after the wait, as the manager may go in the meantime.
engine::Routine ShowLater(engine::Handle<NotificationManager> notices, std::string text) {
  constexpr auto kResultDelay = std::chrono::milliseconds(1500);
  co_await engine::Wait(kResultDelay);
  if (notices) notices->showMiddleNotification(text);
}

// Set apart from the sentence it is put in, which a right-to-left name would otherwise turn round.
std::string NameOf(const TablePlayer& player) {
  return base::Isolated(player && player->contact ? player->contact->FriendName() : "");
}

}  // namespace

VonskGameUi::VonskGameUi(VonskGameViewController& owner) : controller(owner) {
  gameTable.awake();
  gameTable.updatePotMoneyChips(owner.m_moneyInPot);
  notificationMgr = FindNotifications();
  hub::AppDelegate& table = TableHub();
  subscriptions_ += table.OnShowNotification.Subscribe([](const std::string& text, bool hide) {
    base::LogInfo("Show Notifications: Implementation pending\n{}\n{}", text,
                  hide ? "True" : "False");
  });
  subscriptions_ += table.OnShowMessageNotification.Subscribe(
      [this](const std::string& text) { showMessageNotification(text); });
}

void VonskGameUi::ShowTop(const std::string& text) {
  if (notificationMgr) notificationMgr->showTopNotification(text);
}

void VonskGameUi::animateBootInfoReceived(const records::BootInfo& boot) {
  ShowTop("Collecting boot amount of " + boot.bootValue_.value_or(""));
  if (controller) controller->setNextTime(kBootHold);
}

void VonskGameUi::animateTableLeaveReceived(const std::string& jid) {
  const TablePlayer player = gameTable.getPlayerForPlayerId(jid);
  if (!player) return;
  // The notice needs the player and the removal needs the seat's index, so both are looked up
  // while the player still sits there. An id that is not at the table changes nothing.
  showLeaveNotficationForPlayer(player);
  gameTable.removePlayerSpriteAtIndex(gameTable.getIndexForPlayerId(jid));
}

void VonskGameUi::animateTableUpdateReceived(const records::SeatInfoStruct& seat) {
  if (seat.m_event == "join") gameTable.createAndAddPlayerSpriteWithSeatInfo(seat);
  if (seat.m_event == "watch") gameTable.removePlayerSpriteAtIndex(seat.m_index);
  // When I sit down or stand up, the seats turn so that mine is at the front.
  const TableModelPtr model = TableModel();
  if (controller && model && controller->m_myIndex != model->getMyIndex()) {
    controller->m_myIndex = model->getMyIndex();
    gameTable.redrawTableSprite();
  }
}

void VonskGameUi::showLeaveNotficationForPlayer(const TablePlayer& player) {
  if (!TableHub().playerActivityNotificationKey || !controller) return;
  // Compares the shared pointers, so it asks for the same player object and not merely for an
  // equal id.
  const bool mine = player == gameTable.getMyPlayer();
  controller->showMessageNotification(mine ? "You leave the game."
                                           : NameOf(player) + " has left the table.");
}

void VonskGameUi::animatePlayerMoneyUpdate(const std::string& money) {
  const TablePlayer mine = gameTable.getMyPlayer();
  const auto amount = base::ParseInt64(money);
  // A step without my seated player, or with no number, changes nobody's chips.
  if (!mine || !amount) return;
  // The amount is a change and not a new total: 500 chips and a step of 200 make 700. The sum
  // stops at the ends of the 64-bit range instead of overflowing.
  mine->setTotalChips(base::SaturatingAdd64(mine->getTotalChips(), *amount));
  if (gameTable.myPlayer) gameTable.myPlayer->updateMoneyInPlayerSprite();
}

void VonskGameUi::setVonskGameViewController(VonskGameViewController& owner) {
  // A float picks the overload that takes fractions of a second; the other one counts whole
  // seconds.
  owner.setNextTime(kRedrawHold);
  setVonskGameTable(owner);
}

void VonskGameUi::setVonskGameTable(VonskGameViewController& owner) {
  controller = owner;
  gameTable.reAwake();
  gameTable.redrawTableSprite();
  (void)gameTable.getMyPlayer();
  // The pot counts up to what the table holds.
  gameTable.updatePotMoneyChips(owner.m_moneyInPot);
}

void VonskGameUi::delayedGameNotification() { base::LogInfo("Show delayed game notification"); }

void VonskGameUi::showDelayedResultMsg(std::string text) {
  // The controller runs the routine, so without one the message is dropped.
  if (controller) controller->StartRoutine(ShowLater(notificationMgr, std::move(text)));
}

void VonskGameUi::showJoinNotficationForPlayer(const TablePlayer& player) {
  ShowTop(NameOf(player) + " has joined the table.");
}

void VonskGameUi::showWatchingNotficationForPlayer(const TablePlayer& player) {
  const auto& user = hub::Hub().CurrentUser();
  // The ids are compared without their resource part, so my own account counts as me whichever
  // connection it sits on. A missing id on either side means it is not me.
  const bool me = player && player->contact && player->contact->FriendJid() && user &&
                  user->FriendJid() && user->FriendJid()->BareEquals(*player->contact->FriendJid());
  ShowTop(me ? "You are now watching the game." : NameOf(player) + " is now watching the game.");
}

void VonskGameUi::updateStandUpNextRoundButton() {
  VonskGameViewController* live = VonskGameViewController::getInstance();
  if (!live) return;
  live->m_standupNextRound = false;
  (void)(live->backMenu ? live->backMenu->Find<BackMenuController>() : nullptr);
}

}  // namespace cardtable
