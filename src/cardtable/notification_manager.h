// The short notices over the card table: a queue of top notices, a middle one that holds for three
// seconds (also the count-down to the next round), a lower one, and one at the foot that stays
// until it is hidden.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace cardtable {

class NotificationManager : public engine::Component {
 public:
  using Notice = engine::Handle<engine::Node>;
  using Words = engine::Handle<ui::Label>;

  Notice upperNotification, lowerNotification, topNotification, bottomNotification;
  Notice bottomNotificationlabel;
  // Where each notice's words go.
  Words topLabel, upperLabel, lowerLabel, bottomLabel;

  bool isBottomNotificationVisible = false;
  std::string msgLbl = "Msg";
  // Waiting top notices; the head is the one being taken.
  std::deque<std::string> msgQue;

  void showTopNotification(const std::optional<std::string>& msg);
  void showMiddleNotification(const std::optional<std::string>& msg);
  void showErrorNotification(const std::optional<std::string>& msg) { showMiddleNotification(msg); }
  void showlowerNotification(std::string msg);
  // Towards `time`, on the local millisecond clock.
  void showDelayedUpperNotification(std::int64_t time, std::string msg);
  void showBottomNotification(const std::optional<std::string>& msg);
  void hideBottomNotification();

 private:
  // A top notice is read for this long after it was taken; a few in a row show together.
  static constexpr auto kTopHold = std::chrono::seconds(3);
  static constexpr std::size_t kTopLines = 3;

  // A dialog that reaches over the top notices hides them while it is up; they show what is left
  // of their time once it has gone.
  void OnLateUpdate() override;
  void HideIfCovered() const;
  engine::Routine ShowTop();
  engine::Routine HoldTop();
  engine::Routine ShowMiddle(std::string msg);
  engine::Routine ShowLower(std::string msg);
  engine::Routine CountDown(std::int64_t time);
  engine::Routine ShowBottom();
  engine::Routine HideBottom();

  std::vector<std::string> shown_;  // The top notices on screen, oldest first.
  engine::RoutineSlot top_hold_, middle_;
};

}  // namespace cardtable
