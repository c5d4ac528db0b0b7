#pragma once

#include "base/run_state.h"
#include "engine/scene/node.h"

namespace challenges {

// What the challenge panel was opened for. It sits on the common canvas's node. The panel has only
// its challenge tab: the invite buttons set their mode and open the invite picker's own panel.
class ChallengeAndInviteUIManager : public engine::Component {
 public:
  enum class ChallengeType { Challenge, Invite, OnlyInvite };

  static inline ChallengeType& currentState = base::RunState(ChallengeType::Challenge);

  engine::Handle<engine::Node> ChallengeTabPanel;

  static void ChangeChallengeState(ChallengeType state) { currentState = state; }
  void OpenChallengeTab() { OnChallengeTab(); }
  void OnChallengeTab() { ChallengeTabPanel->SetActive(true); }
  void UpdatePanel() {
    if (currentState == ChallengeType::Challenge) OnChallengeTab();
  }
};

}  // namespace challenges
