// Lives as the server counts them, and as friends ask for, give and redeem them.
#include <algorithm>

#include "hub/main_app_impl.h"

namespace hub {

using records::RequestedLifeFriend;

// Passes requests about lives to the connection and its answers to the hub's events. Most answers
// go straight through; two also keep hub.RequestLifeFriends, the friends who wait for a life from
// this player. The answer to GetRequestedLifeFriends replaces that list, and each confirmed
// GiveLife takes one friend off it. In both cases the list changes before the event is raised, so
// listeners can read it as it now stands.
void MainApp::Impl::ConnectLives() {
  Route(m_jabber.OnGetCurrentLivesReceived, MSG_GET_CURRENT_LIVES_SUCCESS,
        hub.OnCurrentLivesSuccess);
  Route(m_jabber.OnSyncLifeStateSuccess, MSG_SYNC_LIFE_STATE_SUCCES, hub.OnSyncLifeStateSuccess);
  Route(m_jabber.OnSyncLifeStateError, MSG_SYNC_LIFE_STATE_ERROR, hub.OnSyncLifeStateError);
  Route(m_jabber.OnGetAskForFriendsSuccess, MSG_GET_ASK_FOR_LIFE_FRIENDS_SUCCESS,
        hub.OnGetAskForLifeFriendsSuccess);
  Route(m_jabber.OnGetAskForFriendsError, MSG_GET_ASK_FOR_LIFE_FRIENDS_ERROR,
        hub.OnGetAskForLifeFriendsError);
  Route(m_jabber.OnAskLifeSuccess, MSG_ASK_LIFE_SUCCESS, hub.OnAskLifeSuccess);
  Route(m_jabber.OnAskLifeError, MSG_ASK_LIFE_ERROR, hub.OnAskLifeError);
  Route(m_jabber.OnGetReceivedLivesFromFriendsSuccess, MSG_GET_RECEIVED_LIVES_FROM_FRIENDS_SUCCESS,
        hub.OnGetReceivedLivesFromFriendsSuccess);
  Route(m_jabber.OnGetReceivedLivesFromFriendsError, MSG_GET_RECEIVED_LIVES_FROM_FRIENDS_ERROR,
        hub.OnGetReceivedLivesFromFriendsError);
  Route(m_jabber.OnRedeemLifeSuccess, MSG_REDEEM_LIFE_SUCCESS, hub.OnRedeemLifeSuccess);
  Route(m_jabber.OnRedeemLifeError, MSG_REDEEM_LIFE_ERROR, hub.OnRedeemLifeError);
  Route(m_jabber.OnGetRequestedLifeFriendsSuccess, MSG_GET_REQUESTED_LIFE_FRIENDS_SUCCESS,
        &Impl::HandleGetRequestedLifeFriendsSuccess);
  Route(m_jabber.OnGetRequestedLifeFriendsError, MSG_GET_REQUESTED_LIFE_FRIENDS_ERROR,
        hub.OnGetRequestedLifeFriendsError);
  Route(m_jabber.OnGiveLifeSuccess, MSG_GIVE_LIFE_SUCCESS, &Impl::HandleGiveLifeSuccess);
  Route(m_jabber.OnGiveLifeError, MSG_GIVE_LIFE_ERROR, hub.OnGiveLifeError);
}

void MainApp::SyncLifeState(const std::vector<std::string>& journal) {
  impl_->m_jabber.SyncLifeState(journal);
}

void MainApp::GetAskForLifeFriends() {
  // When the offline check fails the request, nothing is sent. It is given the connection's own
  // error event, which ConnectLives routes to the hub's.
  if (FailsOffline(impl_->m_jabber.OnGetAskForFriendsError)) return;
  impl_->m_jabber.GetAskForLifeFriends();
}

void MainApp::AskLife(const std::string& friend_id) {
  if (FailsOffline(impl_->m_jabber.OnAskLifeError)) return;
  impl_->m_jabber.AskLife(friend_id);
}

void MainApp::GetReceivedLivesFromFriends() {
  if (FailsOffline(impl_->m_jabber.OnGetReceivedLivesFromFriendsError)) return;
  impl_->m_jabber.GetReceivedLivesFromFriends();
}

void MainApp::RedeemLife(const records::AskForLifeFriend& sender) {
  if (FailsOffline(impl_->m_jabber.OnRedeemLifeError)) return;
  impl_->m_jabber.RedeemLife(sender);
}

void MainApp::GetRequestedLifeFriends() { impl_->m_jabber.GetRequestedLifeFriends(); }

void MainApp::Impl::HandleGetRequestedLifeFriendsSuccess(
    const std::vector<RequestedLifeFriend>& asking) {
  hub.RequestLifeFriends = asking;
  hub.OnGetRequestedLifeFriendsSuccess.Raise(asking);
}

// Carries a refusal as well as a gift, by the flag. The friend stays in RequestLifeFriends until
// the server confirms, so a failed request can be tried again.
void MainApp::GiveLife(const std::string& user_id, bool accepted) {
  if (FailsOffline(impl_->m_jabber.OnGiveLifeError)) return;
  impl_->m_jabber.GiveLife(user_id, accepted);
}

void MainApp::Impl::HandleGiveLifeSuccess(const std::string& user_id, const bool& accepted) {
  auto& asking = hub.RequestLifeFriends;
  // A friend may be gone from the list already, if a newer list came in between, and erasing end()
  // would be undefined. With A, B and C asking, an answer for B leaves A and C, whether the life
  // was given or refused.
  const auto answered = std::ranges::find(asking, user_id, &RequestedLifeFriend::FriendId);
  if (answered != asking.end()) asking.erase(answered);
  hub.OnGiveLifeSuccess.Raise(user_id, accepted);
}

}  // namespace hub
