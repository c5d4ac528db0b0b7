/*
 * Reads the store's lists and sends purchases, hint uses and world unlocks to the game server
 * through Send. Nothing is granted or deducted here: a purchase counts as made only when its
 * success event says so.
 */
#include "requests/store/buy_character_task.h"
#include "requests/store/buy_hints_task.h"
#include "requests/store/buy_lives_task.h"
#include "requests/store/get_hints_list_task.h"
#include "requests/store/get_lives_list_task.h"
#include "requests/store/get_store_information_task.h"
#include "requests/store/use_hint_task.h"
#include "requests/store/world_unlock_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetStoreInfo() {
  Send(&requests::GetStoreInformationTask::GetStoreInformation, OnStoreInfoSuccess,
       OnStoreInfoError);
}

void VonskGameJabber::GetHintsList() {
  Send(&requests::GetHintsListTask::GetHintsList, OnHintsListSuccess, OnHintsListError);
}

void VonskGameJabber::GetLivesList() {
  Send(&requests::GetLivesListTask::GetLivesList, OnLivesListSuccess, OnLivesListError);
}

void VonskGameJabber::UseHint(records::HintInfo hint) {
  Send(&requests::UseHintTask::UseHint, OnUseHintSuccess, OnUseHintError, std::move(hint));
}

// Takes the same record type as UseHint, but as an offer to buy; the two differ in the request
// built and the events raised.
void VonskGameJabber::BuyHint(records::HintInfo offer) {
  Send(&requests::BuyHintsTask::BuyHints, OnBuyHintSuccess, OnBuyHintError, std::move(offer));
}

void VonskGameJabber::BuyLives(records::LivesInfo offer) {
  Send(&requests::BuyLivesTask::BuyLives, OnBuyLivesSuccess, OnBuyLivesError, std::move(offer));
}

void VonskGameJabber::BuyCharacter(records::CharacterInformation character) {
  Send(&requests::BuyCharacterTask::BuyCharacter, OnBuyCharacterSuccess, OnBuyCharacterError,
       std::move(character));
}

// Sends the number unchecked; whether the world is already unlocked is not looked at here.
void VonskGameJabber::UnlockWorld(int world) {
  Send(&requests::WorldUnlockTask::UnlockWorld, OnUnlockWorldSuccess, OnUnlockWorldError, world);
}

}  // namespace session
