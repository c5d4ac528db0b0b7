// Gems and what they buy. The server keeps the balances, and tells of each change by a push.
#include "hub/main_app_impl.h"
#include "state/app_data.h"

namespace hub {

void MainApp::Impl::ConnectEconomy() {
  Route(m_jabber.OnPlayerUpdateMoneyReceived, MSG_PLAYER_MONEY_UPDATE_RECEIVED,
        &Impl::HandlePlayerMoneyUpdate);
  Route(m_jabber.OnStoreInfoSuccess, MSG_STORE_INFO_SUCCESS, &Impl::HandleStoreInfoSuccess);
  Route(m_jabber.OnStoreInfoError, MSG_STORE_INFO_ERROR, hub.OnStoreInfoError);
  Route(m_jabber.OnUseHintSuccess, MSG_USE_HINT_SUCCESS, hub.OnUseHintSuccess);
  Route(m_jabber.OnUseHintError, MSG_USE_HINT_ERROR, hub.OnUseHintError);
  Route(m_jabber.OnBuyHintSuccess, MSG_BUY_HINT_SUCCESS, hub.OnBuyHintSuccess);
  Route(m_jabber.OnBuyHintError, MSG_BUY_HINT_ERROR, hub.OnBuyHintError);
  Route(m_jabber.OnBuyLivesSuccess, MSG_BUY_LIVES_SUCCESS, hub.OnBuyLivesSuccess);
  Route(m_jabber.OnBuyLivesError, MSG_BUY_LIVES_ERROR, hub.OnBuyLivesError);
  Route(m_jabber.OnBuyCharacterSuccess, MSG_BUY_CHARACTER_SUCCESS, hub.OnBuyCharacterSuccess);
  Route(m_jabber.OnBuyCharacterError, MSG_BUY_CHARACTER_ERROR, hub.OnBuyCharacterError);
  Route(m_jabber.OnLivesListSuccess, MSG_LIVES_LIST_SUCCESS, hub.OnLivesListSuccess);
  Route(m_jabber.OnLivesListError, MSG_LIVES_LIST_ERROR, hub.OnLivesListError);
  Route(m_jabber.OnHintsListSuccess, MSG_HINTS_LIST_SUCCESS, hub.OnHintsListSuccess);
  Route(m_jabber.OnHintsListError, MSG_HINTS_LIST_ERROR, hub.OnHintsListError);
}

void MainApp::Impl::HandlePlayerMoneyUpdate(const records::PlayerInfoData& push) {
  m_appDelegate->OnPlayerUpdateMoneyReceived(push);
  hub.FireOnPlayerUpdateMoneyReceived.Raise();
  const bool was_enabled = std::exchange(hub.TournamentInfoData, push).enableTournament;
  if (push.enableTournament != was_enabled)
    hub.OnTournamentEnableChange.Raise(push.enableTournament);
  if (push.IsVariationEnabled) m_jabber.getVariationModes(state::AppData::VERSION);
}

void MainApp::GetStoreInfo() { impl_->m_jabber.GetStoreInfo(); }

void MainApp::Impl::HandleStoreInfoSuccess(const records::StoreCatalogue& offers) {
  hub.Store.ClearExceptInAppProducts();
  for (const auto& [tab, list] : offers) hub.Store.AddStoreInfo(list, tab);
  hub.OnStoreInfoSuccess.Raise(hub.Store.StoreList);
}

void MainApp::UseHint(const records::HintInfo& hint) { impl_->m_jabber.UseHint(hint); }

void MainApp::BuyHint(const records::HintInfo& offer) { impl_->m_jabber.BuyHint(offer); }

void MainApp::BuyLives(const records::LivesInfo& offer) { impl_->m_jabber.BuyLives(offer); }

void MainApp::BuyCharacter(const records::CharacterInformation& character) {
  impl_->m_jabber.BuyCharacter(character);
}

void MainApp::GetLivesList() { impl_->m_jabber.GetLivesList(); }

void MainApp::GetHintsList() { impl_->m_jabber.GetHintsList(); }

}  // namespace hub
