/*
 * Maps seat numbers, counted from 1, to their views and keeps those views in step with the table
 * hub. awake and reAwake fill the map through createSprites, and the other methods find views in
 * it, so one of the two must run first. Views are given copies of the hub's players, and the
 * lookups return the players the views hold. Changes to who sits where end in PlaceSeats, which
 * decides what is visible and where. The pot methods work on totals kept in the controller.
 */
#include "cardtable/table_3d.h"
#include "engine/scene/find.h"

#include <algorithm>

#include "base/numbers.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/seat_view.h"
#include "cardtable/table_util.h"
#include "cardtable/view_controller.h"
#include "engine/render/drawable.h"
#include "hub/main_app.h"
#include "records/friend.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

using state::Const;

DialogManager* FindDialogs() {
  const engine::Node* node = engine::FindByName(Const::GO_DIALOGS);
  return node ? node->Find<DialogManager>() : nullptr;
}

bool IsSeated(const VonskGame3DPlayer* view) {
  return view && view->Player() && view->state() == SEAT_STATE::STATE_PLAYER_SEATED;
}

// Gives an empty string when the player, the contact or the jid is missing.
std::string BareJidOf(const TablePlayer& player) {
  if (!player || !player->contact || !player->contact->FriendJid()) return "";
  return player->contact->FriendJid()->BareJid().Str();
}

}  // namespace

void VonskGame3DTable::awake() {
  zarbo3dPlayers.clear();
  // Must be set before createSprites, whose loop runs up to SeatCount, and that is 0 without a
  // controller.
  controller = VonskGameViewController::Instance;
  createSprites();
  dialogMgr = FindDialogs();
}

void VonskGame3DTable::reAwake() {
  dialogMgr = FindDialogs();
  // Views from the earlier table are dropped first, so a seat that is not found again leaves no
  // old entry behind.
  zarbo3dPlayers.clear();
  controller = VonskGameViewController::Instance;
  createSprites();
}

// Limits the controller's number to what the scene can hold: a value above kSeats gives kSeats and
// a negative one gives 0. Loops from 1 to this count therefore do nothing when there is no
// controller.
int VonskGame3DTable::SeatCount() const {
  return controller ? std::clamp(controller->m_maxPlayers, 0, kSeats) : 0;
}

void VonskGame3DTable::createSprites() {
  for (int index = 1; index <= SeatCount(); ++index) {
    auto* view =
        Util::GetComponentByTag<VonskGame3DPlayer>(Const::TAG_SEAT_ + std::to_string(index));
    if (!view) continue;
    TablePlayer player = TableHub().getGamePlayerAtIndex(index, false);
    TablePlayer copy = player ? player->copy() : nullptr;
    const bool mine = copy && copy->contact && isItMe(*copy->contact);
    // A null copy empties the seat. setPlayer comes before setIsMe because the ring is lit only
    // when a player is already there.
    view->setPlayer(copy);
    view->setIndex(index);
    view->setIsMe(mine);
    if (mine) myPlayer = view;
    zarbo3dPlayers[index] = view;
  }
  PlaceSeats();
}

// Runs over all kSeats rather than SeatCount, so that surplus seats are hidden too. With a count
// of 3, any seat from 4 on gets position 0, therefore no place, and is switched off.
void VonskGame3DTable::PlaceSeats() const {
  const engine::Node* cards = engine::FindByName(Const::GO_PLAYER_CARDS);
  const engine::Node* card_places = engine::FindByName(Const::GO_PLAYER_CARDS_POS);
  for (int index = 1; index <= kSeats; ++index) {
    engine::Node* seat = Util::FindTagged(Const::TAG_SEAT_ + std::to_string(index));
    const int position = index <= SeatCount() ? Util::getRelativeIndex(index) : 0;
    const auto place = position > 0 ? Util::getPlayerPositionAt(position) : std::nullopt;
    // A seat that the table does not have, or that has no place, is not shown.
    if (engine::Node* stack =
            Util::FindNamed(Const::GO_PLAYER_CHIPS_STACK + std::to_string(index))) {
      // An empty seat stays visible if it has a place, but its chip stack shows only when someone
      // sits there. This is done before the seat node is tested, so the stack is updated even if
      // that node is not found.
      stack->SetActive(place.has_value() && IsSeated(get3DPlayerAtIndex(index)));
    }
    if (!seat) continue;
    seat->SetActive(place.has_value());
    if (!place) continue;
    seat->SetPosition(*place);
    Util::resetChipsPos(index, position);
    Util::resetCardPos(cards, card_places, index, position);
  }
}

void VonskGame3DTable::resetTempSprites() {
  myPlayer = nullptr;
  if (controller && controller->m_myIndex > 0) myPlayer = get3DPlayerAtIndex(controller->m_myIndex);
  for (int index = 1; index <= SeatCount(); ++index) {
    VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (view && view->state() != SEAT_STATE::STATE_PLAYER_SEATED) view->setPlayer(nullptr);
  }
  PlaceSeats();
}

// The reset happens at once; the method does not wait for the half second it returns.
float VonskGame3DTable::redrawTableSprite() {
  constexpr float kRedrawTime = 0.5f;
  resetTempSprites();
  return kRedrawTime;
}

// Reseats an existing view. Nothing changes if the hub has no player at that index or the seat has
// no view in the map.
void VonskGame3DTable::createAndAddPlayerSpriteWithSeatInfo(const records::SeatInfoStruct& seat) {
  TablePlayer player = TableHub().getGamePlayerAtIndex(seat.m_index, false);
  VonskGame3DPlayer* view = get3DPlayerAtIndex(seat.m_index);
  if (!player || !view) return;
  TablePlayer copy = player->copy();
  const bool mine = copy->contact && isItMe(*copy->contact);
  view->setPlayer(copy);
  view->setIndex(seat.m_index);
  view->setIsMe(mine);
  PlaceSeats();
}

void VonskGame3DTable::removePlayerSpriteAtIndex(int index) {
  VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
  if (!view) return;
  if (myPlayer.get() == view) myPlayer = nullptr;
  view->setPlayer(nullptr);
  PlaceSeats();
}

// Sets only the player and the index; marking the seat as mine and placing it are left to the
// caller.
void VonskGame3DTable::init3dPlayer(VonskGame3DPlayer& view, TablePlayer player, int index,
                                    int /*state*/) {
  view.setPlayer(std::move(player));
  view.setIndex(index);
}

void VonskGame3DTable::init3dPlayer(VonskGame3DPlayer& view, TablePlayer player, int index,
                                    int state, bool /*remove*/) {
  init3dPlayer(view, std::move(player), index, state);
}

VonskGame3DPlayer* VonskGame3DTable::get3DPlayerAtIndex(int index) const {
  const auto found = zarbo3dPlayers.find(index);
  return found == zarbo3dPlayers.end() ? nullptr : found->second.get();
}

// Unlike get3DPlayerAtIndex, answers only for an occupied seat.
TablePlayer VonskGame3DTable::getPlayerAtIndex(int index) const {
  const VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
  return IsSeated(view) ? view->Player() : nullptr;
}

TablePlayer VonskGame3DTable::getMyPlayer() const {
  return myPlayer ? myPlayer->Player() : nullptr;
}

TablePlayer VonskGame3DTable::getPlayerForFbId(const std::string& id) const {
  for (int index = 1; index <= SeatCount(); ++index) {
    const VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (IsSeated(view) && view->Player()->contact && view->Player()->contact->FriendId() == id) {
      return view->Player();
    }
  }
  return nullptr;
}

// Compares bare jids, so the same person matches whatever the resource: "ann@host/phone" finds the
// seat of "ann@host/web".
VonskGame3DPlayer* VonskGame3DTable::getPlayerSpriteForPlayer(const TablePlayer& player) const {
  if (!player || !player->contact || !player->contact->FriendJid()) return nullptr;
  const records::Jid& wanted = *player->contact->FriendJid();
  for (int index = 1; index <= SeatCount(); ++index) {
    VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (!IsSeated(view) || !view->Player()->contact) continue;
    const auto& jid = view->Player()->contact->FriendJid();
    if (jid && jid->BareEquals(wanted)) return view;
  }
  return nullptr;
}

// Expects a bare jid, as the text is compared exactly: "ann@host" can match, "ann@host/phone"
// cannot. An empty one is refused first, since BareJidOf gives the same empty text for a player
// without a jid.
VonskGame3DPlayer* VonskGame3DTable::getPlayerSpriteForPlayerId(const std::string& jid) const {
  if (jid.empty()) return nullptr;
  for (int index = 1; index <= SeatCount(); ++index) {
    VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (IsSeated(view) && BareJidOf(view->Player()) == jid) return view;
  }
  return nullptr;
}

VonskGame3DPlayer* VonskGame3DTable::getVonskGame3DPlayer(const std::string& jid) const {
  return getPlayerSpriteForPlayerId(jid);
}

TablePlayer VonskGame3DTable::getPlayerForPlayerId(const std::string& jid) const {
  const VonskGame3DPlayer* view = getPlayerSpriteForPlayerId(jid);
  return view ? view->Player() : nullptr;
}

// Seats count from 1, so only a positive result is a seat: 0 means that no jid was given, and -1
// that nobody here has it.
int VonskGame3DTable::getIndexForPlayerId(const std::optional<std::string>& jid) const {
  if (!jid) return 0;
  for (int index = 1; index <= SeatCount(); ++index) {
    const VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (view && view->Player() && BareJidOf(view->Player()) == *jid) return index;
  }
  return -1;
}

// A missing jid on either side gives false, so nobody is taken for me while the hub has no current
// user.
bool VonskGame3DTable::isItMe(const records::Friend& person) {
  const auto& user = hub::Hub().CurrentUser();
  if (!user || !user->FriendJid() || !person.FriendJid()) return false;
  return user->FriendJid()->BareEquals(*person.FriendJid());
}

// A negative amount lowers the chips. The text over the seat is not tied to the number, hence the
// redraw afterwards.
void VonskGame3DTable::updatePlayermoney(VonskGame3DPlayer& view, std::int64_t won) {
  if (!view.Player()) return;
  view.Player()->setTotalChips(view.Player()->getTotalChips() + won);
  view.updateMoneyInPlayerSprite();
}

// Takes the increase but passes on the new total: with 300 in the pot, 50 more calls
// updatePotMoneyChips with 350.
void VonskGame3DTable::IncreasePotMoney(std::int64_t chips) {
  if (!controller) return;
  controller->m_moneyInPot += chips;
  updatePotMoneyChips(controller->m_moneyInPot);
}

// Expects the whole pot, not a difference; zero or less clears the display instead of animating
// it.
void VonskGame3DTable::updatePotMoneyChips(std::int64_t chips) {
  if (chips <= 0) return hidePotMoneyChips();
  if (controller) controller->animatePotCounter(chips);
}

render::Text3D* VonskGame3DTable::PotText() const {
  if (!controller || !controller->potValueTextDisplay) return nullptr;
  return controller->potValueTextDisplay->Find<render::Text3D>();
}

void VonskGame3DTable::hidePotMoneyChips() {
  if (render::Text3D* pot = PotText()) pot->text = "";
  if (controller) controller->currentChipsValue = 0;
}

// Writes the stored total directly, without the counter animation that updatePotMoneyChips starts.
void VonskGame3DTable::showPotMoney() {
  render::Text3D* pot = PotText();
  if (pot && controller) pot->text = TableHub().getChipsInFormat(controller->m_moneyInPot);
}

void VonskGame3DTable::clearPlayersBeforeNewRound(const records::BootInfo& boot) {
  // A missing or unreadable index becomes 0, which matches no seat, so every seated player then
  // loses the dealer mark.
  const int dealer = base::ParseInt(boot.dealerIndex_.value_or("")).value_or(0);
  for (int index = 1; index <= SeatCount(); ++index) {
    const VonskGame3DPlayer* view = get3DPlayerAtIndex(index);
    if (!IsSeated(view)) continue;
    view->Player()->setPlaying();
    view->Player()->setCardsSeen(false);
    view->Player()->setDealer(index == dealer);
  }
}

// Resets the turn and the pot only; the players' own marks are reset in
// clearPlayersBeforeNewRound.
void VonskGame3DTable::clearTableForNextRound() {
  if (!controller) return;
  if (const auto& turn = controller->playerTurnInfo) {
    // No seat has this index, so the turn belongs to nobody.
    turn->m_index = "-1";
    turn->m_incChaal = 0;
    turn->m_maxChaal = 0;
    turn->m_minChaal = 0;
    turn->m_showSideShowState = {};
  }
  controller->m_myChaalValue = 0;
  controller->m_moneyInPot = 0;
  hidePotMoneyChips();
}

// Takes away the mark, not the player: the view keeps its player, and clearLastState redraws it
// with the flag now off.
void VonskGame3DTable::clearMyStuffFromGame() {
  if (!myPlayer) return;
  myPlayer->setIsMe(false);
  myPlayer->clearLastState();
}

void VonskGame3DTable::updatePlayerAvtarImages(const records::PlayerAvatarData& avatar) {
  const TablePlayer player = getPlayerForFbId(avatar.id.value_or(""));
  if (!player || !player->contact) return;
  // Stored before the redraw, because updateAvtarImage reads the picture from the contact. A
  // player without a jid keeps the new image, but no view is found for it here, so it appears only
  // at a later redraw.
  player->contact->SetAvatarImage(avatar.image);
  if (VonskGame3DPlayer* view = getPlayerSpriteForPlayer(player)) view->updateAvtarImage();
}

void VonskGame3DTable::moneyUpdateinPlayerSprite(VonskGame3DPlayer& view) {
  view.updateMoneyInPlayerSprite();
}

void VonskGame3DTable::stopTurnTimers() const {
  for (int index = 1; index <= SeatCount(); ++index) {
    if (VonskGame3DPlayer* view = get3DPlayerAtIndex(index)) view->stopTurnTimer();
  }
}

}  // namespace cardtable
