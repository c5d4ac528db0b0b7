#include "social/invites/invite_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/service.h"
#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "platform/sharing.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/native_share.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/strip_pager.h"
#include "social/leaderboard/ranking.h"

namespace social {
namespace {

using records::Friend;
using shell::CommonCanvasManager;

constexpr char kNobody[] = "There is nobody to invite just now.";
constexpr char kNobodyByThatName[] = "Nobody by that name.";

std::string StripItemName(const Friend& person) { return "Invited_" + person.FriendId(); }

}  // namespace

InviteManager& InviteManager::OfCanvas() {
  return CommonCanvasManager::Instance().node().Get<InviteManager>();
}

void InviteManager::SetInviteFriendList(records::FriendList friends) {
  inviteFriendList = std::move(friends);
  ShowMatches();
}

void InviteManager::OnSearch(const std::string& text) {
  search_ = text;
  ShowMatches();
}

void InviteManager::ShowMatches() {
  searchList = NamedLike(search_, inviteFriendList);
  RefillRows(*lVSR, searchList.size());
  OnEmptyText->SetActive(searchList.empty());
  if (auto* words = OnEmptyText->Find<ui::Label>()) {
    words->SetText(base::Trim(search_).empty() ? kNobody : kNobodyByThatName);
  }
}

FriendPtr InviteManager::GetInviteFriend(int index) const {
  return base::HasIndex(searchList, index) ? searchList[index] : nullptr;
}

void InviteManager::AddNextTenFriendsForInvite() {
  constexpr int kRowsPerCall = 4;
  const int end = currentInviteIndex + kRowsPerCall;
  while (currentInviteIndex < end && base::HasIndex(inviteFriendList, currentInviteIndex)) {
    engine::Node& row = InviteFriendsPanel->Instantiate(lVSR->row_template);
    row.Get<InviteFriendCallback>().Show(inviteFriendList[currentInviteIndex++]);
  }
}

// By id, since every answer from the leaderboard brings new records of the same friends.
bool InviteManager::IsPicked(const Friend& person) const {
  return std::ranges::count(invitedFriendList, person.FriendId(), &Friend::FriendId) > 0;
}

void InviteManager::InviteFriend(FriendPtr person) {
  if (!person) return;
  IsPicked(*person) ? RemoveFriend(std::move(person)) : AddFriend(std::move(person));
}

void InviteManager::AddFriend(FriendPtr person) {
  engine::Node& item = InvitedFriendPanel->Instantiate(strip_item);
  item.name = StripItemName(*person);
  item.FindBelow<shell::FriendPicture>()->Show(person);
  item.Child("RemoveButton").Get<ui::Button>().OnClick(*this, &InviteManager::RemoveFriend, person);
  invitedFriendList.push_back(std::move(person));
  lVSR->RefreshCells();
}

void InviteManager::RemoveFriend(FriendPtr person) {
  std::erase_if(invitedFriendList,
                [&](const FriendPtr& picked) { return picked->FriendId() == person->FriendId(); });
  for (const auto& item : InvitedFriendPanel->Children()) {
    if (item->name == StripItemName(*person)) item->Destroy();
  }
  lVSR->RefreshCells();
}

void InviteManager::OnMoveNext() { InvitedFriendSR->OnMoveNext(); }

void InviteManager::OnMovePrevious() { InvitedFriendSR->OnMovePrevious(); }

void InviteManager::OnBack() { CommonCanvasManager::Instance().OnCloseButton(true); }

void InviteManager::OnInviteMore() { shell::NativeShare::Instance().NativeSharing(); }

void InviteManager::OnWhatsapp() {
  base::Use<platform::Sharing>().SendTo(
      platform::kWhatsappPackage,
      {.subject = "Tazumo", .body = "PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK"});
}

void InviteScreen::OnEnable() {
  LeaderBoardItemOwner::OnEnable();
  // Without the friends, as when their list was too large to read, it says that it has nobody.
  Listen(hub::Hub().OnLeaderBoardError, [] { InviteManager::OfCanvas().ShowMatches(); });
  hub::Hub().getLeaderBoard();
}

void InviteScreen::OnLeaderBoardSuccess(const records::FriendList& friends) {
  StartRoutine(addElemetsToChallengePanel(friends));
}

engine::Routine InviteScreen::addElemetsToChallengePanel(records::FriendList friends) {
  co_await engine::NextFrame();
  InviteManager::OfCanvas().SetInviteFriendList(
      RankedBy(&Friend::Level, WithPlayer(std::move(friends))));
}

void InviteFriendCallback::ScrollCellIndex(int index) {
  Show(InviteManager::OfCanvas().GetInviteFriend(index));
}

void InviteFriendCallback::Show(const FriendPtr& person) {
  ShowFriend(person);
  if (!person) return;
  node().name = "Invite_" + person->FriendId();
  const bool picked = InviteManager::OfCanvas().IsPicked(*person);
  InviteFriendButton->SetSelected(picked);
  InviteFriendButton->SetText(picked ? "Picked" : "Pick");
}

void InviteFriendCallback::OnPick() { InviteManager::OfCanvas().InviteFriend(person()); }

}  // namespace social
