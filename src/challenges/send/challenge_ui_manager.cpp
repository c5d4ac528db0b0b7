/*
 * Lets the player pick friends and sends them one challenge request for the current level. The
 * full list arrives through SetChallengeFriendList, OnSearch narrows it to the rows shown, and
 * ChallengeFriend adds or removes a person. Adding, removing and clearing all end in
 * ShowSelection, which brings the rows' marks, the strip, the count and the cost into line with
 * challengedFriendList. OnGo hands the picked ids to the hub and locks Go, and ClearAndClosePanel
 * empties everything for the next use.
 */
#include "challenges/send/challenge_ui_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "challenges/common.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_input.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/native_share.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/strip_pager.h"
#include "social/friend_row.h"
#include "social/leaderboard/ranking.h"

namespace challenges {
namespace {

using shell::AudioManager;
using shell::CommonCanvasManager;
using shell::PuzzleState;

// Built from the id alone, so that AddFriend and ShowSelection arrive at the same name for the
// same friend.
std::string TileName(const records::Friend& person) { return "Challenged_" + person.FriendId(); }

}  // namespace

void ChallengeUIManager::SetChallengeFriendList(records::FriendList friends) {
  challengeFriendList = std::move(friends);
  // The list can be replaced while friends are picked, so the new records get their marks from the
  // picks that are kept.
  for (const FriendPtr& person : challengeFriendList) person->SetIsSelected(IsPicked(*person));
  playSoundOnClose = true;
  OnSearch();
}

void ChallengeUIManager::UpdateChallengeFriendList() {
  if (challengeFriendList.empty()) {
    hub::Hub().getLeaderBoard();
  } else {
    OnSearch();
  }
}

ChallengeUIManager::FriendPtr ChallengeUIManager::GetChallengeFriend(int index) const {
  return base::HasIndex(searchList, index) ? searchList[index] : nullptr;
}

void ChallengeUIManager::OnSearch() {
  // Filters the full list and not the last result, so that shortening the text brings rows back.
  searchList = social::NamedLike(searchText->Text(), challengeFriendList);
  social::RefillRows(*lVSR, searchList.size());
  OnEmptyText->SetActive(searchList.empty());
}

void ChallengeUIManager::ChallengeFriend(FriendPtr person) {
  if (IsPicked(*person)) {
    RemoveFriend(std::move(person));
  } else {
    AddFriend(std::move(person));
  }
}

void ChallengeUIManager::AddFriend(FriendPtr person) {
  AudioManager::Instance().PlayButtonTapOpen();
  engine::Node& tile = tiles.Named(TileName(*person));
  tile.FindBelow<shell::FriendPicture>()->Show(person);
  // The tile's button keeps this person, so a tap in the strip unpicks the friend it shows.
  tile.Get<ui::Button>().OnClick(*this, &ChallengeUIManager::RemoveFriend, person);
  // Moved from only here, after the tile has had its copies of the pointer.
  challengedFriendList.push_back(std::move(person));
  ShowSelection();
}

void ChallengeUIManager::RemoveFriend(FriendPtr person) {
  AudioManager::Instance().PlayButtonTapOpen();
  std::erase_if(challengedFriendList,
                [&](const FriendPtr& picked) { return picked->FriendId() == person->FriendId(); });
  ShowSelection();
}

void ChallengeUIManager::OnGo() {
  AudioManager::Instance().PlayButtonTapOpen();
  if (shell::ConnectivityHelper::Instance().IfError()) return;
  if (challengedFriendList.empty()) {
    return shell::NotificationQueueManager::Instance().AddMessageToQueue(
        "Please choose friends first.");
  }
  std::vector<std::string> ids;
  for (const FriendPtr& person : challengedFriendList) ids.push_back(person->FriendId());
  // Locked before the request leaves, so that a second tap cannot send the challenge twice.
  SetSending(true);
  // A close that follows a sent challenge makes no sound; the next SetChallengeFriendList turns it
  // on again.
  playSoundOnClose = false;
  ReportSent();
  // Friends 12 and 40 go out as "12,40" with a count of 2.
  hub::Hub().SendChallenge(base::Join(ids, ","), PuzzleState().tempPuzzleId,
                           static_cast<int>(ids.size()));
}

void ChallengeUIManager::SetSending(bool sending) {
  GoButton->SetInteractable(!sending);
  node().Get<CommonCanvasManager>().ChallengeGoButtonClick = sending;
}

void ChallengeUIManager::ClearAndClosePanel(bool closeAlso) {
  // The picks go first, while challengeFriendList still holds its records: ShowSelection then
  // clears their marks. The other way round, shared records would stay marked as selected.
  challengedFriendList.clear();
  ShowSelection();
  challengeFriendList.clear();
  searchText->SetText("");
  searchList.clear();
  lVSR->ClearCells();
  OnEmptyText->SetActive(false);
  if (!closeAlso) return;
  if (playSoundOnClose) AudioManager::Instance().PlayButtonTapClose();
  Dismiss(*node().Get<CommonCanvasManager>().ChallengePanel);
}

void ChallengeUIManager::OnInviteMore() { CommonCanvasManager::Instance().NativeSharing(); }

void ChallengeUIManager::OnWhatsapp() {
  AudioManager::Instance().PlayButtonTapOpen();
  shell::NativeShare::Instance().WhatsappSharing();
}

// By id, since every answer from the leaderboard brings new records of the same friends.
bool ChallengeUIManager::IsPicked(const records::Friend& person) const {
  return std::ranges::count(challengedFriendList, person.FriendId(), &records::Friend::FriendId);
}

void ChallengeUIManager::ShowSelection() {
  for (const FriendPtr& person : challengeFriendList) person->SetIsSelected(IsPicked(*person));
  lVSR->RefreshCells();

  std::set<std::string> names;
  for (const FriendPtr& person : challengedFriendList) names.insert(TileName(*person));
  // This is what takes a removed friend's tile off the strip: its name is no longer in the set.
  tiles.KeepOnly(names);

  const std::int64_t count = std::ssize(challengedFriendList);
  FriendsCount->SetText(std::to_string(count));
  SelectedFriendsPanel->SetActive(count > 0);
  if (count > 0) {
    // Three friends at a bid of 50 show 150. The count is 64 bits wide, and so is the product.
    Cost->SetText(std::to_string(count * PuzzleState().SelectedBidForChallenge));
  } else {
    // With nobody picked, Go is unlocked again. ClearAndClosePanel relies on this to end the wait
    // after a challenge was sent.
    SetSending(false);
  }
}

void ChallengeUIManager::OnMoveNext() {
  ChallengedFriendSR->node().Get<shell::StripPager>().OnMoveNext();
}

void ChallengeUIManager::OnMovePrevious() {
  ChallengedFriendSR->node().Get<shell::StripPager>().OnMovePrevious();
}

void ChallengeUIManager::ReportSent() const {
  const auto& level = PuzzleState();
  const auto& jid = hub::Hub().CurrentUser()->FriendJid();
  // A level counts as the player's own when it names no creator or names the player's jid. Without
  // a jid, a named creator is taken for somebody else.
  const bool own_level = level.tempCreator.empty() || (jid && level.tempCreator == jid->ToString());
  shell::AnalyticsHelper::Instance().OnChallengeSent(
      shell::GameFriendCount(), static_cast<int>(challengedFriendList.size()), shell::CurrentGems(),
      level.tempPuzzleWorld, own_level);
}

}  // namespace challenges
