/*
 * Checks the signed-in user's balance and credits bought hints and lives locally. Hints are
 * written to the user's record, so they need a signed-in user; lives go through the lives manager,
 * with a journal entry for syncing.
 */
#include "shell/store/gems_controller.h"

#include "base/numbers.h"
#include "platform/preferences.h"
#include "records/current_user.h"
#include "social/lives/lives_manager.h"
#include "social/lives/sync_life_state_manager.h"

namespace shell {

void GemsController::OnStart() {
  constexpr int kStartingFigure = 100;
  SetGemsCount(kStartingFigure);
}

void GemsController::OnDisable() { base::Use<platform::Preferences>().Save(); }

void GemsController::SetGemsCount(std::int64_t gems) {
  // The new figure is stored before the signal, so listeners read the current value, and an
  // unchanged figure raises nothing.
  if (std::exchange(gems_count_, gems) != gems) PropertyChanged.Raise(*this, "GemsCount");
}

bool GemsController::CanSpendGems(std::int64_t gems) const {
  const auto user = state::SignedInUser();
  return user && user->Money() >= gems;
}

bool GemsController::AddHints(records::HintTypes kind, int count) {
  const auto user = state::SignedInUser();
  if (!user) return false;
  const auto hints = user->Hints() ? user->Hints() : std::make_shared<records::HintCounts>();
  int& held = (*hints)[kind];
  held = base::SaturatingAdd(held, count);
  user->SetHints(hints);
  return true;
}

bool GemsController::AddLives(const records::LivesInfo& offer) {
  switch (offer.Type) {
    case records::LifeType::RefillLife:
      CreditBoughtLives(offer.Count);
      return true;
    case records::LifeType::IncreaseMaxLife:
      return true;  // Only the server raises the maximum.
  }
  return false;
}

void CreditBoughtLives(int count) {
  auto& lives = social::LivesManager::Instance();
  // Read before the loop, as the journal needs the count from before the purchase. With a maximum
  // of 5, 3 held and 4 bought, the journal notes 4 and the loop adds min(4, 2) = 2.
  const int before = lives.GetAmountOfLives();
  social::SyncLifeStateManager::Instance().AddToSync(
      {.TimeStamp = base::Now(), .CurrentLives = before, .ChangedAmount = count, .Reason = "Buy"});
  for (int left = std::min(count, lives.MAX_LIVES - before); left > 0; --left) lives.IncreaseLife();
  lives.ResetLifeVariables();
}

}  // namespace shell
