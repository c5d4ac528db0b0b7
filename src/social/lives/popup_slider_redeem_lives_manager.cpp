/*
 * Lists the lives that friends have sent and redeems them one at a time. Opening the slide
 * subscribes to the hub's answers and fetches the list; ShowLives stores an answer and refills the
 * rows, which read their entries back through GetItem. A redemption goes through LifeRedeemer, and
 * its success updates the stored list without another fetch. The spinner runs from a request to
 * its answer.
 */
#include "social/lives/popup_slider_redeem_lives_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "social/friend_row.h"
#include "social/lives/life_redeemer.h"

namespace social {

using hub::Hub;
using records::AskForLifeFriend;

void PopupSliderRedeemLivesManager::OnEnable() {
  Listen(Hub().OnGetReceivedLivesFromFriendsSuccess, &PopupSliderRedeemLivesManager::ShowLives);
  Listen(Hub().OnGetReceivedLivesFromFriendsError, [this](const std::string& error) {
    ClearObjects();
    shell::ReportError(error);
  });
  Listen(Hub().OnRedeemLifeSuccess,
         [this](const std::string& friend_id, int /*count*/) { OnRedeemed(friend_id); });
  Listen(Hub().OnRedeemLifeError, [this](const std::string& error) {
    EnableAndDisableRotatePanel(false);
    shell::ReportError(error);
  });
  Listen(Hub().OnGetAskForLifeFriendsError, [this] {
    EndFetch();
    UpdateEmptyNotice();
  });
  Listen(Hub().OnLoginSuccess, &PopupSliderRedeemLivesManager::EndFetch);
  // The flag keeps a second request from starting while one is awaited; OnDisable clears it, so
  // reopening the slide fetches again.
  if (!isFetching) FetchData();
}

void PopupSliderRedeemLivesManager::OnDisable() {
  EndFetch();
  shell::HideSpinner();
  listOfAvailableLives.clear();
  lVSR->ClearCells();
  ComingSoonImage->SetActive(false);
}

void PopupSliderRedeemLivesManager::FetchData() {
  // Offline, the list is emptied through ShowLives, which also ends the fetch state and shows the
  // empty notice.
  if (shell::ConnectivityHelper::Instance().IfErrorWithoutPrompt()) return ClearObjects();
  ComingSoonImage->SetActive(false);
  isFetching = true;
  EnableAndDisableRotatePanel(true);
  Hub().GetReceivedLivesFromFriends();
}

std::optional<AskForLifeFriend> PopupSliderRedeemLivesManager::GetItem(int index) const {
  if (!base::HasIndex(listOfAvailableLives, index)) return std::nullopt;
  return listOfAvailableLives[index];
}

void PopupSliderRedeemLivesManager::RedeemLife(const AskForLifeFriend& sender) {
  // The spinner is shown only if Redeem returns true; the success or error listener hides it
  // again.
  if (LifeRedeemer::Instance().Redeem(sender.FriendId, sender.ReceivedLives,
                                      LifeRedeemer::Asker::kSlide)) {
    EnableAndDisableRotatePanel(true);
  }
}

void PopupSliderRedeemLivesManager::EndFetch() {
  isFetching = false;
  EnableAndDisableRotatePanel(false);
}

void PopupSliderRedeemLivesManager::ShowLives(const std::vector<AskForLifeFriend>& waiting) {
  EndFetch();
  listOfAvailableLives = waiting;
  // The list must be stored first, as the rows ask GetItem for their entries.
  RefillRows(*lVSR, listOfAvailableLives.size());
  UpdateEmptyNotice();
}

void PopupSliderRedeemLivesManager::OnRedeemed(const std::string& friend_id) {
  EnableAndDisableRotatePanel(false);
  const auto entry =
      std::ranges::find(listOfAvailableLives, friend_id, &AskForLifeFriend::FriendId);
  if (entry == listOfAvailableLives.end()) return;
  // An entry of 3 lives drops to 2 and stays; an entry of 1 is removed, so no row is left without
  // a life.
  if (entry->ReceivedLives > 1) {
    --entry->ReceivedLives;
  } else {
    listOfAvailableLives.erase(entry);
  }
  RefreshRows(*lVSR, listOfAvailableLives.size());
  UpdateEmptyNotice();
}

}  // namespace social
