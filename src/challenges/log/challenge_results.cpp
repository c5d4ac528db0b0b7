/*
 * Fills the Won and Lost tabs from one code path, with the result type choosing the reset flag,
 * the hub events and the analytics. Enabling a tab subscribes it and then fetches; the reply is
 * split into entries of one opponent, which the recycling list's cells then read by index. A
 * result that arrives while the tab is enabled is appended without a new fetch. The entries and
 * the list's total count must change together, since the cells look their data up by that index.
 */
#include "challenges/log/challenge_results.h"

#include "base/numbers.h"
#include "challenges/challenge_row.h"
#include "hub/main_app.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/events.h"

namespace challenges {

void ChallengeResultsManager::FetchPuzzles() {
  auto& reset = shell::ResetManager::Instance();
  // The conditional yields the flag itself, not a copy, so this tab's flag is lowered and the
  // other's stays as it is.
  if (std::exchange(ListsWins() ? reset.ResetWonChallenges : reset.ResetLostChallenges, false)) {
    entries_.clear();
    lVSR->ClearCells();
  }
  ShowSpinner();
  hub::Hub().GetChallengeResult(result_);
}

ChallengePtr ChallengeResultsManager::GetItem(int index) const {
  return base::HasIndex(entries_, index) ? entries_[index] : nullptr;
}

void ChallengeResultsManager::OnEnable() {
  auto& hub = hub::Hub();
  Listen(ListsWins() ? hub.OnWonChallengesResultSuccess : hub.OnLostChallengesResultSuccess,
         &ChallengeResultsManager::HandleChallengeResultSuccess);
  Listen(ListsWins() ? hub.OnWonChallengeResultError : hub.OnLostChallengeResultError, FailRequest);
  Listen(hub.OnChallengeResultReceived,
         &ChallengeResultsManager::HandleChallengeResultNotification);
  OnEmptyText->SetActive(false);
  FetchPuzzles();
}

void ChallengeResultsManager::HandleChallengeResultSuccess(const records::ChallengeList& finished) {
  HideSpinner();
  entries_.clear();
  for (const ChallengePtr& challenge : finished) {
    for (const records::ChallengerInfo& opponent : challenge->Challengers) {
      // A challenge with three opponents becomes three entries. Each is a copy of the record, so
      // that narrowing its Challengers leaves the received one whole; `opponent` refers to that
      // received record and stays valid through the assignment.
      entries_.push_back(std::make_shared<records::ChallengeInfo>(*challenge));
      entries_.back()->Challengers = {opponent};
    }
  }
  OnEmptyText->SetActive(entries_.empty());
  // The count goes in before the refill, and entries_ is complete before both, because filling the
  // cells calls GetItem.
  lVSR->SetTotalCount(Count());
  lVSR->RefillCells();

  auto& analytics = shell::AnalyticsHelper::Instance();
  if (ListsWins()) {
    analytics.TrackEvent(shell::events::kChallengeLogWonTab, "Total Won Challenges", Count());
    hub::Hub().MarkAlertsSeen(/*from_result_screen=*/true, /*from_sent_challenge_screen=*/false);
  } else {
    analytics.TrackEvent(shell::events::kChallengeLogLostTab, "Total Lost Challenges", Count());
  }
}

void ChallengeResultsManager::HandleChallengeResultNotification(const ChallengePtr& finished) {
  // Both tabs listen to the same event, so each has to pass over the other's results.
  if (finished->ResultType != result_) return;
  entries_.push_back(finished);
  lVSR->SetTotalCount(Count());
  OnEmptyText->SetActive(false);
}

void ChallengeResultCallback::ScrollCellIndex(int index) {
  const auto* tab = node().FindAbove<ChallengeResultsManager>();
  const ChallengePtr entry = tab ? tab->GetItem(index) : nullptr;
  // With no tab above the cell, or an index outside the list, the cell keeps its former content.
  if (!entry) return;
  const auto& opponent = FirstOpponent(*entry);
  node().name = "Won_" + entry->PuzzleId + '_' + opponent.FbId;  // In both tabs.
  node().Get<ChallengeRow>().Show(*entry, opponent);
  // A type other than RECEIVED gets the sent marker.
  const bool received = entry->ChallengeType == records::ChallengedPuzzleType::RECEIVED;
  ReceivedMarker->SetActive(received);
  SentMarker->SetActive(!received);
}

}  // namespace challenges
