// The countdowns of running challenges: one for each level, opponent and side. Only the server's
// word sets an end time; screens merely look at a countdown, or lend it a label.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/service.h"
#include "hub/ports.h"
#include "records/challenge_info.h"
#include "shell/services/mono_singleton.h"
#include "shell/widgets/count_down_timer.h"

namespace ui {
class Label;
}

namespace challenges {

// "26:05:07": the hours are neither padded nor wrapped at 24.
std::string FormatCountdown(base::Milliseconds time);

struct ChallengePuzzleTimer {
  // Writes the time left into `label`, now and from now on.
  void ShowIn(ui::Label& label);

  engine::Handle<ui::Label> TimerText = nullptr;
  // As of the last frame in which there was some.
  base::Milliseconds RemainingTimeSpan{0};
  shell::CountDownTimer Timer;
  std::string PuzzleId;
  std::string UserId;
};

class ChallengesTimeCounter : public shell::MonoSingleton<ChallengesTimeCounter>,
                              private hub::CountdownsPort {
 public:
  using Side = records::ChallengedPuzzleType;
  using TimerPtr = std::shared_ptr<ChallengePuzzleTimer>;

  // For a time fresh from the server: moves the countdown's end, or starts a new countdown.
  TimerPtr Arm(const std::string& user_id, const std::string& puzzle_id, Side side,
               double remaining_ms);
  // For a stored record, whose time is stale: it counts only if there is no countdown yet.
  TimerPtr TimerOf(const records::ChallengerInfo& opponent, const std::string& puzzle_id,
                   Side side);

  // Null when there is none.
  TimerPtr GetTimer(const std::string& user_id, const std::string& puzzle_id, Side side);
  void AddTimer(TimerPtr timer, Side side);
  void StartTimer(const TimerPtr& timer, Side side);
  void StartAll(Side side);
  void RemoveTimer(const TimerPtr& timer, Side side);
  void RemoveAllTimersWithType(Side side);
  void RemoveAllTimers();

 private:
  struct Entry {
    TimerPtr timer;
    engine::RoutineSlot routine;
  };

  void OnStart() override;
  void SetReceivedCountdown(const std::string& challenger_id, const std::string& puzzle_id,
                            double remaining_ms) override;
  void RemoveReceivedCountdown(const std::string& challenger_id,
                               const std::string& puzzle_id) override;
  Entry* FindEntry(const std::string& user_id, const std::string& puzzle_id, Side side);

  std::map<Side, std::vector<Entry>> groups_;
  base::Provided<hub::CountdownsPort> port_{*this};
};

}  // namespace challenges
