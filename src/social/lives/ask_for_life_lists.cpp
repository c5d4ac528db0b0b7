/*
 * Runs the ask-for-life lists from the hub's answers. FetchData asks who has been asked already;
 * OnListReceived combines that reply with the hub's friends and fills the rows. AskLife then sends
 * a request and holds the friend's id in asking_ until OnAsked moves it to restrictedFriends,
 * where CanAskForLife finds it. The two subclasses differ in how they start a fetch and in which
 * spinner SetBusy turns.
 */
#include "social/lives/ask_for_life_lists.h"

#include <algorithm>

#include "base/numbers.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "state/util/util.h"

namespace social {
namespace {

using hub::Hub;
using records::AskForLifeFriend;
using shell::CommonCanvasManager;
using shell::ConnectivityHelper;

bool IsGuest() {
  const auto& user = Hub().CurrentUser();
  // True only for a known user whose jid is not a Facebook one; with nobody logged in, or no jid
  // yet, it is false.
  return user && user->FriendJid() && !state::Util::IsFacebookUser(user->FriendJid());
}

}  // namespace

void AskForLifeList::OnEnable() {
  Listen(Hub().OnGetAskForLifeFriendsSuccess, &AskForLifeList::OnListReceived);
  Listen(Hub().OnGetAskForLifeFriendsError, [this](const std::string& error) {
    EndFetch();
    shell::ReportError(error);
  });
  Listen(Hub().OnAskLifeSuccess, &AskForLifeList::OnAsked);
  Listen(Hub().OnAskLifeError, [this](const std::string& error) {
    asking_.clear();
    SetBusy(false);
    shell::ReportError(error);
  });
  // Answers that were under way went down with the old connection.
  Listen(Hub().OnLoginSuccess, [this] {
    asking_.clear();
    EndFetch();
  });
  EmptyText->SetActive(false);
  if (!isFetching) FetchData();
}

void AskForLifeList::OnDisable() {
  asking_.clear();
  EndFetch();
  // The slide's SetBusy turns off only its own spinner, so the shared one is put away separately.
  shell::HideSpinner();
}

bool AskForLifeList::CanAskForLife(const std::string& friend_id) const {
  return std::ranges::count(restrictedFriends, friend_id, &AskForLifeFriend::FriendId) == 0;
}

bool AskForLifeList::IsGameFriend(const std::string& friend_id) {
  return std::ranges::count(Hub().FriendStore.RealBuddyList(), friend_id,
                            &records::Friend::FriendId) > 0;
}

FriendPtr AskForLifeList::GetItem(int index) const {
  return base::HasIndex(listOfFriends, index) ? listOfFriends[index] : nullptr;
}

void AskForLifeList::AskLife(const FriendPtr& person) {
  shell::AudioManager::Instance().PlayButtonTapOpen();
  // The connection is tested before asking_ changes, or a refused tap would leave an id there that
  // no answer removes.
  if (!person || ConnectivityHelper::Instance().IfError()) return;
  if (!IsGameFriend(person->FriendId())) return InviteFriend(person->FriendId());
  // The insertion fails for an id that is there already, so a second tap sends nothing.
  if (!asking_.insert(person->FriendId()).second) return;
  SetBusy(true);
  Hub().AskLife(person->FriendId());
}

void AskForLifeList::InviteFriend(const std::string& friend_id) {
  CommonCanvasManager::Instance().FacebookInviteFriend(friend_id);
}

void AskForLifeList::RequestList() {
  SetBusy(true);
  Hub().GetAskForLifeFriends();
}

void AskForLifeList::EndFetch() {
  isFetching = false;
  SetBusy(false);
}

void AskForLifeList::ShowFriends(records::FriendList friends) {
  // The list is replaced before the refill so that GetItem and the new row count agree.
  listOfFriends = std::move(friends);
  RefillRows(*lVSR, listOfFriends.size());
}

void AskForLifeList::OnListReceived(const std::vector<AskForLifeFriend>& asked) {
  restrictedFriends = asked;
  records::FriendList friends = Hub().FriendStore.RealBuddyList();
  // Stable, so each group keeps its order: A, B, C with B already asked becomes A, C, B, and those
  // to be invited follow.
  std::ranges::stable_partition(
      friends, [this](const FriendPtr& person) { return CanAskForLife(person->FriendId()); });
  std::ranges::copy(Hub().invitableFriends, std::back_inserter(friends));
  EmptyText->SetActive(friends.empty());
  ShowFriends(std::move(friends));
  EndFetch();
}

void AskForLifeList::OnAsked(const std::string& friend_id) {
  asking_.erase(friend_id);
  // The friend keeps its place in the list for now; it moves behind those who can be asked only
  // when the next list comes.
  restrictedFriends.push_back({.FriendId = friend_id});
  lVSR->RefreshCells();
  ++shell::PuzzleState().LifeRequestSend;
  SetBusy(false);
}

void PopupSliderAskForHelpManager::OnEnable() {
  Listen(Hub().OnGetReceivedLivesFromFriendsError, [this] { EndFetch(); });
  AskForLifeList::OnEnable();
}

void PopupSliderAskForHelpManager::FetchData() {
  const bool guest = IsGuest();
  FBLoginButton->SetActive(guest);
  if (guest) {
    // Rows from an earlier login could remain, so a guest's list is emptied.
    ShowFriends({});
    return EndFetch();
  }
  isFetching = true;
  if (!ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) RequestList();
}

void PopupSliderAskForHelpManager::LoginViaFB() {
  // The panel closes even when the network check then stops the login.
  CommonCanvasManager::Instance().OnCloseButton(true);
  if (ConnectivityHelper::Instance().IfNetworkError()) return;
  // The login panel is the menu's, and this slide opens over a level.
  if (shell::IsPlayInFront()) shell::SceneSwitcher::Instance().SwitchToMenuScene(false);
  shell::MenuButtonController::Instance().OnLogin(records::LoginType::FACEBOOK);
}

void RequestLifeManager::FetchData() {
  if (!ConnectivityHelper::Instance().IfNetworkError()) RequestList();
}

void RequestLifeManager::SetBusy(bool busy) { busy ? shell::ShowSpinner() : shell::HideSpinner(); }

}  // namespace social
