/*
 * Lists the challenges sent to friends, with a running countdown in each row. Enabling the screen
 * subscribes it and then fetches; a reply replaces the list, and a result received later strikes
 * one opponent from it. Both paths end in BuildRows, which makes the rows match the list. The
 * countdowns live in ChallengesTimeCounter, not here, so they carry on when rows are rebuilt.
 */
#include "challenges/log/send_challenges_manager.h"

#include "challenges/challenge_row.h"
#include "challenges/challenges_time_counter.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/launch/reset_manager.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/events.h"

namespace challenges {
namespace {

constexpr auto kSent = records::ChallengedPuzzleType::SENT;

}  // namespace

void SendChallengesManager::FetchPuzzles() {
  if (std::exchange(shell::ResetManager::Instance().ResetSendChallenges, false)) {
    sentChallenges.clear();
    rows.Clear();
  }
  ShowSpinner();
  hub::Hub().GetChallengedPuzzles(kSent);
}

void SendChallengesManager::OnEnable() {
  auto& hub = hub::Hub();
  Listen(hub.OnGetSentChallengesSuccess, &SendChallengesManager::HandleChallengedPuzzleSuccess);
  Listen(hub.OnGetSentChallengesError, FailRequest);
  Listen(hub.OnChallengeResultReceived, &SendChallengesManager::HandleChallengeResultNotification);
  OnEmptyText->SetActive(false);
  FetchPuzzles();
}

void SendChallengesManager::HandleChallengedPuzzleSuccess(const records::ChallengeList& sent) {
  HideSpinner();
  sentChallenges = sent;
  // Must come before BuildRows: TimerOf keeps a countdown that already exists, so the times in
  // this reply would otherwise be ignored.
  ChallengesTimeCounter::Instance().RemoveAllTimersWithType(kSent);
  BuildRows();
  shell::AnalyticsHelper::Instance().TrackEvent(
      shell::events::kChallengeLogSentTab, "Total Sent challenges", static_cast<int>(sent.size()));
  hub::Hub().MarkAlertsSeen(/*from_result_screen=*/false, /*from_sent_challenge_screen=*/true);
}

void SendChallengesManager::HandleChallengeResultNotification(const ChallengePtr& finished) {
  for (const ChallengePtr& challenge : sentChallenges) {
    if (challenge->PuzzleId != finished->PuzzleId) continue;
    // Strikes the opponent for this puzzle alone; the same friend may still be playing another
    // one.
    std::erase_if(challenge->Challengers, [&](const records::ChallengerInfo& opponent) {
      return opponent.FbId == FirstOpponent(*finished).FbId;
    });
  }
  // Emptied challenges are removed after the loop, since erasing from the list inside it would
  // invalidate the iteration.
  std::erase_if(sentChallenges, [](const auto& entry) { return entry->Challengers.empty(); });
  BuildRows();
}

// A countdown is made at the first rebuild after each reply; later ones find it running.
void SendChallengesManager::BuildRows() {
  std::set<std::string> shown;
  for (const ChallengePtr& challenge : sentChallenges) {
    for (const records::ChallengerInfo& opponent : challenge->Challengers) {
      // A row needs an opponent who is live and still found in the friend store. The others get
      // neither a row nor a countdown.
      if (!IsLive(opponent) || !hub::Hub().FriendStore.GetFriend(opponent.FbId)) continue;
      // Puzzle and opponent together make the key, as in "Sent+p7+42". A rebuild thus finds the
      // same row again, and one puzzle sent to two friends gets two rows.
      const std::string name = "Sent+" + challenge->PuzzleId + '+' + opponent.FbId;
      auto& row = rows.Named(name).Get<ChallengeRow>();
      row.Show(*challenge, opponent);
      const auto timer =
          ChallengesTimeCounter::Instance().TimerOf(opponent, challenge->PuzzleId, kSent);
      timer->ShowIn(*row.Clock);
      shown.insert(name);
    }
  }
  // Removes the rows that this pass did not name, such as that of an opponent whose result has
  // just come in.
  rows.KeepOnly(shown);
  OnEmptyText->SetActive(sentChallenges.empty());
}

}  // namespace challenges
