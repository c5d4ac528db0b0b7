/*
 * Keeps countdowns for sent and received challenges, one group per side, with an entry found by
 * user id and puzzle id. Arming a countdown adds an entry or moves the end time of the one already
 * there, and a routine per entry then refreshes the remaining time and its label each frame. When
 * a received countdown runs out, the routine reports the challenge as given up. Timers are shared
 * pointers, so a row can hold one and attach its label to it.
 */
#include "challenges/challenges_time_counter.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "challenges/common.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/analytics/events.h"
#include "shell/services/player_facts.h"

namespace challenges {
namespace {

using Side = ChallengesTimeCounter::Side;
using TimerPtr = ChallengesTimeCounter::TimerPtr;

// A report that cannot be sent is not queued: the server's own clock ends the challenge too.
void NotifyTimeOut(const ChallengePuzzleTimer& timer) {
  // This return also skips the analytics event below, so a timeout that was not sent is not
  // counted there either.
  if (shell::ConnectivityHelper::Instance().IfErrorWithoutPrompt()) {
    return base::LogWarning("Error Notifying");
  }
  hub::Hub().NotifyChallengeCompleted({.Challenger = timer.UserId,
                                       .PuzzleId = timer.PuzzleId,
                                       .Status = records::CompletedChallenge::Type::GiveUp});
  shell::AnalyticsHelper::Instance().ChallengeResultResponse(
      shell::events::kChallengeLose, shell::PendingChallengeCount(), shell::CurrentGems(),
      /*world=*/0, "TimedOut");
}

// False once the time is up.
bool Tick(ChallengePuzzleTimer& timer) {
  // Worked out afresh from the end time, so slow frames add no drift and a new end set by Arm
  // counts from the next tick. At zero or below, the span and the label keep their last values.
  const base::Milliseconds remaining = timer.Timer.endDateTime - base::Now();
  if (remaining <= 0ms) return false;
  timer.RemainingTimeSpan = remaining;
  if (timer.TimerText) timer.TimerText->SetText(FormatCountdown(remaining));
  return true;
}

// Takes the pointer by value, so the timer outlives the removal of its entry while the routine
// still holds it.
engine::Routine DisplayTimer(TimerPtr timer, Side side) {
  while (Tick(*timer)) co_await engine::NextFrame();
  if (side == Side::RECEIVED) NotifyTimeOut(*timer);
}

}  // namespace

std::string FormatCountdown(base::Milliseconds time) {
  // Only minutes and seconds wrap, and fractions are cut: 3,725,000 ms gives "1:02:05", 25 hours
  // gives "25:00:00", and the last 999 ms show "0:00:00" while the timer still runs.
  return fmt::format("{}:{:02}:{:02}", time / 1h, time / 1min % 60, time / 1s % 60);
}

void ChallengePuzzleTimer::ShowIn(ui::Label& label) {
  // A timer feeds one label, so a second call takes the updates away from the first.
  TimerText = label;
  label.SetText(FormatCountdown(RemainingTimeSpan));
}

TimerPtr ChallengesTimeCounter::Arm(const std::string& user_id, const std::string& puzzle_id,
                                    Side side, double remaining_ms) {
  const shell::CountDownTimer end(remaining_ms, puzzle_id);
  if (const Entry* entry = FindEntry(user_id, puzzle_id, side)) {
    entry->timer->Timer = end;
    // A countdown that has ended starts again only if the new end lies ahead; otherwise it would
    // report the same timeout twice.
    if (Tick(*entry->timer) && !entry->routine.Running()) StartTimer(entry->timer, side);
    return entry->timer;
  }
  const auto timer = std::make_shared<ChallengePuzzleTimer>(
      ChallengePuzzleTimer{.Timer = end, .PuzzleId = puzzle_id, .UserId = user_id});
  // Must come before StartTimer, which looks the entry up in the group and does nothing if it is
  // not there.
  AddTimer(timer, side);
  StartTimer(timer, side);
  return timer;
}

TimerPtr ChallengesTimeCounter::TimerOf(const records::ChallengerInfo& opponent,
                                        const std::string& puzzle_id, Side side) {
  const TimerPtr timer = GetTimer(opponent.FbId, puzzle_id, side);
  // A countdown already held wins over the record's TimeRemaining, so showing a row again does not
  // reset it.
  return timer ? timer : Arm(opponent.FbId, puzzle_id, side, opponent.TimeRemaining);
}

TimerPtr ChallengesTimeCounter::GetTimer(const std::string& user_id, const std::string& puzzle_id,
                                         Side side) {
  const Entry* entry = FindEntry(user_id, puzzle_id, side);
  return entry ? entry->timer : nullptr;
}

void ChallengesTimeCounter::AddTimer(TimerPtr timer, Side side) {
  groups_[side].push_back({std::move(timer), {}});
}

void ChallengesTimeCounter::StartTimer(const TimerPtr& timer, Side side) {
  Entry* entry = FindEntry(timer->UserId, timer->PuzzleId, side);
  if (entry) Restart(entry->routine, DisplayTimer(entry->timer, side));
}

void ChallengesTimeCounter::StartAll(Side side) {
  for (const Entry& entry : groups_[side]) StartTimer(entry.timer, side);
}

void ChallengesTimeCounter::RemoveTimer(const TimerPtr& timer, Side side) {
  auto& group = groups_[side];
  // Matches by pointer, not by ids; the null that GetTimer gives for an unknown pair finds
  // nothing, and the call ends quietly.
  const auto entry = std::ranges::find(group, timer, &Entry::timer);
  if (entry == group.end()) return;
  entry->routine.Stop();
  group.erase(entry);
}

void ChallengesTimeCounter::RemoveAllTimersWithType(Side side) {
  // The group is emptied first, and the routines are stopped from the detached copy.
  for (Entry& entry : std::exchange(groups_[side], {})) entry.routine.Stop();
}

void ChallengesTimeCounter::RemoveAllTimers() {
  RemoveAllTimersWithType(Side::SENT);
  RemoveAllTimersWithType(Side::RECEIVED);
}

void ChallengesTimeCounter::OnStart() {
  ListenForLife(hub::Hub().OnChallengeCompletedNotifyError, ReportError);
}

void ChallengesTimeCounter::SetReceivedCountdown(const std::string& challenger_id,
                                                 const std::string& puzzle_id,
                                                 double remaining_ms) {
  Arm(challenger_id, puzzle_id, Side::RECEIVED, remaining_ms);
}

void ChallengesTimeCounter::RemoveReceivedCountdown(const std::string& challenger_id,
                                                    const std::string& puzzle_id) {
  RemoveTimer(GetTimer(challenger_id, puzzle_id, Side::RECEIVED), Side::RECEIVED);
}

ChallengesTimeCounter::Entry* ChallengesTimeCounter::FindEntry(const std::string& user_id,
                                                               const std::string& puzzle_id,
                                                               Side side) {
  // The same user and puzzle may stand in both groups, so the side is part of the key. The result
  // points into the group and must not be used once that entry is erased.
  for (Entry& entry : groups_[side]) {
    if (entry.timer->UserId == user_id && entry.timer->PuzzleId == puzzle_id) return &entry;
  }
  return nullptr;
}

}  // namespace challenges
