// The two screens with two tabs each, which need only switching: the alerts and the inbox.
#pragma once

#include "engine/scene/node.h"

namespace ui {
class Button;
}

namespace social {

class TabPair : public engine::Component {
 public:
  struct Tab {
    engine::Handle<engine::Node> panel;
    engine::Handle<ui::Button> button;
  };

 protected:
  static void Switch(const Tab& from, const Tab& to);
};

// It opens on the list of alerts each time it is shown.
class AlertUIManager : public TabPair {
 public:
  Tab NotificationPanel, RequestLifePanel;

  void OpenNotificationPanel() { Switch(RequestLifePanel, NotificationPanel); }
  void OpenRequestLifePanel() { Switch(NotificationPanel, RequestLifePanel); }

 private:
  void OnEnable() override { OpenNotificationPanel(); }
};

// It starts on the challenges, and then stays on the tab last chosen.
class InboxController : public TabPair {
 public:
  Tab ChallengesPanel, LivesPanel;

  void OnChallenges() { Switch(LivesPanel, ChallengesPanel); }
  void OnLives() { Switch(ChallengesPanel, LivesPanel); }

 private:
  void OnCreate() override { OnChallenges(); }
};

}  // namespace social
