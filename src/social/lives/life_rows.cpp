/*
 * Fills the rows of four lists of friends. Each ScrollCellIndex receives an index, fetches the
 * entry at that index from the screen that owns the list and then sets the row's name, labels and
 * button. The tap handlers hand the row's current person or entry back to the same owner, so a row
 * keeps no list data beyond what it shows. Because each tap acts on what was filled last, filling
 * must come before any tap.
 */
#include "social/lives/life_rows.h"

#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/menu/callback_reference_manager.h"
#include "social/alerts/alert_manager.h"
#include "social/lives/ask_for_life_lists.h"
#include "social/lives/popup_slider_redeem_lives_manager.h"

namespace social {
namespace {

using shell::CallbackReferenceManager;
using shell::CommonCanvasManager;

// The rows of friends who do not play the game.
constexpr ui::Color kOddStrangerTint{1, 0, 0, 0.64f};
constexpr ui::Color kEvenStrangerTint{1, 0, 0, 0.24f};

AskForLifeList& AskSlide() {
  return CommonCanvasManager::Instance().AskForLivesPanel->Get<AskForLifeList>();
}

AskForLifeList& RequestTab() {
  return CallbackReferenceManager::Instance().PanelAlertRequestLife->Get<AskForLifeList>();
}

PopupSliderRedeemLivesManager& RedeemSlide() {
  return CommonCanvasManager::Instance().RedeemLivesPanel->Get<PopupSliderRedeemLivesManager>();
}

// A friend who cannot be asked now reads "Asked" and has a dead button, whether or not he plays
// the game. Only an askable friend is told apart as "Ask" or "Invite".
void OfferToAsk(ui::Button& button, const AskForLifeList& list, const std::string& friend_id) {
  const bool can_ask = list.CanAskForLife(friend_id);
  button.SetInteractable(can_ask);
  button.SetText(!can_ask ? "Asked" : list.IsGameFriend(friend_id) ? "Ask" : "Invite");
}

}  // namespace

void AskForLifeCallback::ScrollCellIndex(int index) {
  ShowFriendAt(index, AskSlide().GetItem(index));
  if (!person()) return;
  const std::string& id = person()->FriendId();
  node().name = "AFH_" + id;
  // Row 0 takes the fainter tint and row 1 the stronger, but only for friends outside the game;
  // the others are drawn in plain white.
  const ui::Color stranger_tint = index % 2 ? kOddStrangerTint : kEvenStrangerTint;
  node().Get<ui::Box>().tint = AskForLifeList::IsGameFriend(id) ? engine::kWhite : stranger_tint;
  OfferToAsk(*AFLButton, AskSlide(), id);
}

void AskForLifeCallback::OnAsk() { AskSlide().AskLife(person()); }

void AlertRequestLifeCallback::ScrollCellIndex(int index) {
  ShowFriend(RequestTab().GetItem(index));
  if (!person()) return;
  node().name = "AlertRequestLife_" + person()->FriendId();
  OfferToAsk(*RequestButton, RequestTab(), person()->FriendId());
}

void AlertRequestLifeCallback::OnAsk() { RequestTab().AskLife(person()); }

void RedeemLifeCallback::ScrollCellIndex(int index) {
  // An index outside the list gives a blank entry, so the row does not keep the previous friend's
  // lives for OnRedeem.
  entry_ = RedeemSlide().GetItem(index).value_or(records::AskForLifeFriend{});
  node().name = "RedeemLife_" + entry_.FriendId;
  ShowFriendAt(index, hub::Hub().FriendStore.GetFriend(entry_.FriendId));
  Index->SetText(std::to_string(entry_.ReceivedLives));
  // Redeeming needs both a friend found in the store and at least one waiting life.
  RedeemButton->SetInteractable(person() && entry_.ReceivedLives > 0);
}

void RedeemLifeCallback::OnRedeem() { RedeemSlide().RedeemLife(entry_); }

void RequestedLifeFriendCallback::ScrollCellIndex(int index) {
  node().name = "Requested_Life_" + std::to_string(index);
  const auto request = AlertManager::OfMenu().GetRequestedLifeFriend(index);
  ShowFriend(request ? hub::Hub().FriendStore.GetFriend(request->FriendId) : nullptr);
}

void RequestedLifeFriendCallback::OnCancel() {
  if (person()) AlertManager::OfMenu().OnCancelRequest(person()->FriendId());
}

}  // namespace social
