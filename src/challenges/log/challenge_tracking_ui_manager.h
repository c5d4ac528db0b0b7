#pragma once

#include "engine/scene/node.h"

namespace ui {
class Button;
}

namespace challenges {

// The tabs of the challenge log. It sits on the common canvas's ChallengeTrackingPanel, which shows
// no tab until one is opened. Each of them is behind the social gate.
class ChallengeTrackingUIManager : public engine::Component {
 public:
  using Panel = engine::Handle<engine::Node>;

  Panel CurrentChallengesPanel;  // Holds the next two.
  Panel ReceivedChallengesPanel, SendChallengesPanel;
  Panel ResultPanel;  // Holds the next two.
  Panel WonResultPanel, LostResultPanel;
  engine::Handle<ui::Button> ReceiveButton, SentButton, WinButton, LoseButton;

  void OpenChallengeTrackingPanel() { OpenReceivedPanel(); }
  void OpenReceivedPanel() { Open(ReceivedChallengesPanel); }

  // These four sound as a tab does.
  void OpenReceivedChallengesPanel() { OnTab(ReceivedChallengesPanel); }
  void OpenSendChallengesPanel() { OnTab(SendChallengesPanel); }
  void OpenWonChallengesPanel() { OnTab(WonResultPanel); }
  void OpenLostChallengesPanel() { OnTab(LostResultPanel); }

  void OpenCurrentChallengesPanel();
  void OpenResultsPanel();

 private:
  // Or the tab left open would fetch its list, and mark its alerts seen, at the next showing.
  void OnDisable() override { HideTabsBut(nullptr); }
  void OnTab(const Panel& tab);
  void Open(const Panel& tab);
  void HideTabsBut(const Panel& tab);
};

}  // namespace challenges
