#include "challenges/received/received_challenges_manager.h"

#include "challenges/challenge_row.h"
#include "challenges/challenges_time_counter.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/reset_manager.h"

namespace challenges {

using records::ChallengedPuzzleType;

ReceivedChallengesManager::ReceivedChallengesManager()
    : ChallengeResponder(shell::StringLiterals::CHALLENGE_LOG_SCREEN_NAME) {}

void ReceivedChallengesManager::FetchPuzzles() {
  if (std::exchange(shell::ResetManager::Instance().ResetReceivedChallenges, false)) rows.Clear();
  ShowSpinner();
  hub::Hub().GetChallengedPuzzles(ChallengedPuzzleType::RECEIVED);
}

void ReceivedChallengesManager::BuildRows() {
  const auto& hub = hub::Hub();
  std::set<std::string> shown;
  for (const ChallengePtr& challenge : hub.ReceivedChallengeList) {
    const auto& sender = FirstOpponent(*challenge);
    if (!IsLive(sender)) continue;
    const std::string name = "Received+" + challenge->PuzzleId + '+' + sender.FbId;
    // A lost connection empties the friend store; the rows made before it stay as they were, to be
    // given up. A sender whom no friend list named, as when it was too large to read, is shown by
    // what the alerts tell of them.
    if (hub.FriendStore.GetFriend(sender.FbId) || !rows.Find(name)) {
      Fill(rows.Named(name), challenge);
    }
    shown.insert(name);
  }
  rows.KeepOnly(shown);
  OnEmptyText->SetActive(hub.ReceivedChallengeList.empty());
}

void ReceivedChallengesManager::OnEnable() {
  ChallengeResponder::OnEnable();
  OnEmptyText->SetActive(false);
  FetchPuzzles();
}

void ReceivedChallengesManager::Fill(engine::Node& row_node, const ChallengePtr& challenge) {
  auto& row = row_node.Get<ChallengeRow>();
  const auto& sender = FirstOpponent(*challenge);
  row.Show(*challenge, sender);
  ChallengesTimeCounter::Instance()
      .TimerOf(sender, challenge->PuzzleId, ChallengedPuzzleType::RECEIVED)
      ->ShowIn(*row.Clock);

  const auto offer = [&](ui::Button& button, bool offered, auto action) {
    button.RemoveAllListeners().OnClick(*this, action, challenge).SetVisible(offered);
  };
  offer(*row.AcceptButton, AwaitsAcceptance(sender), &ChallengeResponder::AcceptChallenge);
  offer(*row.RetryButton, IsAccepted(sender), &ChallengeResponder::RetryChallenge);
  offer(*row.GiveUpButton, true, &ChallengeResponder::GiveUpChallenge);
}

}  // namespace challenges
