// The retry window: a day, kept across launches, in which each retry costs twice the one before.
#pragma once

#include "base/clock.h"
#include "engine/scene/singleton.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace puzzle {

// It sits on the node "LivesManager".
class ChallengeTimer : public engine::Singleton<ChallengeTimer> {
 public:
  static constexpr std::chrono::hours MaxHours{24};

  // Opens a window at `start`, unless one is stored: then that one goes on.
  void StartTimer(base::WallTime start);
  // Closes the window, and starts the price and the count afresh.
  void ClearSavedTime();

  bool isTimerRunning() const { return counting_.Running(); }
  base::Milliseconds RemainingTimeSpan() const { return StartTime + MaxHours - base::Now(); }

 private:
  void OnStart() override;

  engine::Routine EnableTimer();

  base::WallTime StartTime;
  engine::RoutineSlot counting_;
};

// The retry panel's numbers, which live in the preferences. A retry is counted, not charged.
class RetryManager : public engine::Component {
 public:
  engine::Handle<ui::Label> RemainigTimeText;
  engine::Handle<ui::Label> RetryCountText;
  engine::Handle<ui::Button> RetryButton;  // Its text is the price.

  void OnRetry();
  static void Reset();

 private:
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnFixedUpdate() override { Show(); }

  void Show();

  int maxRetryCount = 0;
};

}  // namespace puzzle
