/*
 * Keeps the ranked list and feeds it to two kinds of row. Show replaces the list and refills the
 * recycling list, whose cells come back through ScrollCellIndex and GetFriend for the entry at
 * their index. AddNextTen instead builds plain rows from the same list, a batch at a time.
 */
#include "social/leaderboard/leaderboard_manager.h"

#include "base/numbers.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/bundles/asset_unload_helper.h"
#include "shell/launch/reset_manager.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"

namespace social {

using shell::CommonCanvasManager;

void LeaderboardManager::SetFriendList(records::FriendList ranked) {
  Show(std::move(ranked));
  // Sent after Show, so that the count is that of the refilled list.
  shell::AnalyticsHelper::Instance().TrackEvent(shell::events::kLeaderboard, sR->TotalCount());
}

FriendPtr LeaderboardManager::GetFriend(int index) const {
  shell::AssetUnloadHelper::Instance().UnloadUnusedAsset(index);
  return base::HasIndex(friendList, index) ? friendList[index] : nullptr;
}

void LeaderboardManager::ClearAll() {
  // The flag is lowered as it is read, so one logout empties the list once and later openings keep
  // it.
  if (std::exchange(shell::ResetManager::Instance().ResetLeaderboardFriends, false)) Show({});
}

void LeaderboardManager::Show(records::FriendList ranked) {
  friendList = std::move(ranked);
  RefillRows(*sR, friendList.size());
  OnEmptyText->SetActive(friendList.empty());
  if (OnFailedText) OnFailedText->SetActive(false);
}

void LeaderboardManager::ShowFailure() {
  if (!friendList.empty() || !OnFailedText) return;
  OnEmptyText->SetActive(false);
  OnFailedText->SetActive(true);
}

void LeaderboardManager::AddNextTen() {
  constexpr int kRowsPerCall = 10;
  // currentIndex carries on between calls: with 23 friends they add 10, 10 and 3 rows, and a
  // fourth adds none.
  for (int added = 0; added < kRowsPerCall && base::HasIndex(friendList, currentIndex); ++added) {
    const int index = currentIndex++;
    const records::Friend& person = *friendList[index];
    engine::Node& row = containerPanel->Instantiate(leaderboardInfoPanel);
    row.name = std::to_string(index);
    row.Child("Index").Get<ui::Label>().SetText(std::to_string(index + 1));
    CommonCanvasManager::Instance().ShowAvatar(row.Child("UserDp").Get<ui::Image>(),
                                               person.AvatarImage());
    hub::MainApp::PictureShown(person);
    row.Child("Name").Get<ui::Label>().SetText(person.FriendName());
    row.Child("Level").Get<ui::Label>().SetText("Level: " + person.Level);
    row.Child("Challenge")
        .Get<ui::Button>()
        .OnClick(*this, &LeaderboardManager::ChallengeButtonClicked, index);
  }
}

void LeaderboardManager::ChallengeButtonClicked(int buttonNo) {
  CommonCanvasManager::Instance().OpenUserProfile(GetFriend(buttonNo));
}

void LeaderBoardCallback::ScrollCellIndex(int index) {
  ShowFriend(shell::MenuController::Instance().node().Get<LeaderboardManager>().GetFriend(index));
  if (!person()) return;
  node().name = person()->FriendName();
  // WithPlayer puts the current user's own pointer in the list, so comparing pointers finds the
  // player's row.
  node().Get<ui::Box>().style = person() == hub::Hub().CurrentUser() ? players_look : usual_look;
  Index->SetText(std::to_string(index + 1));
  for (int place = 0; base::HasIndex(medals, place); ++place) {
    // Cells are reused, so medals that do not match must be switched off too: index 1 lights the
    // second alone, and an index past the medals lights none.
    medals[place]->SetActive(place == index);
  }
  GemsCount->SetText(person()->Money);
}

}  // namespace social
