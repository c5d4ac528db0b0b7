#pragma once

#include "engine/scene/component.h"

namespace ui {
class Label;
}

namespace challenges {

// The badge that counts the challenges received from friends. It sits on the badge's parent.
class ReceivedChallengeCountManager : public engine::Component {
 public:
  engine::Handle<ui::Label> NotificationCount;  // Its node is the whole badge.

  static int GetCount();

 private:
  void OnEnable() override;
  void CheckReceivedChallengeCount();
};

// Logs the end of every received challenge.
class ChallengeInfoNotifier : public engine::Component {
 private:
  void OnEnable() override;
};

}  // namespace challenges
