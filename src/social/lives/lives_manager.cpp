/*
 * Keeps the player's lives as a stored count plus the whole refill intervals that have passed
 * since a loss time. InitTimer restores both from the preferences, and from then on each fixed
 * update recounts the intervals and redraws the header. Whatever changes the count first banks the
 * earned intervals into livesLeft, then changes it, saves it and reschedules the reminder that
 * lives are full. The noted variants also pass a record of the change to the life journal.
 */
#include "social/lives/lives_manager.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "platform/preferences.h"
#include "shell/services/local_notification_manager.h"
#include "social/lives/sync_life_state_manager.h"
#include "state/app_data.h"

namespace social {
namespace {

using shell::LocalNotificationManager;

constexpr auto kReminderDelay = 2s;
// The saved count is one more than the lives, so that 0, like a missing entry, can stand for full.
constexpr int kNothingSaved = 0;

platform::Preferences& Preferences() { return base::Use<platform::Preferences>(); }

void CancelReminder() {
  LocalNotificationManager::Instance().ClearNotifications(LocalNotificationManager::kLivesFullId);
}

// Fractions of a second are cut off: 61,900 ms reads "01:01".
std::string MinutesAndSeconds(base::Milliseconds time) {
  const std::chrono::hh_mm_ss clock(time);
  return fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
}

}  // namespace

// The sum is made in 64 bits and then clamped at both ends. The lower bound matters when the
// device's clock stands before the loss time: 2 lives and -3 intervals make -1, which is reported
// as 0.
int LivesManager::GetAmountOfLives() {
  const std::int64_t count = std::min<std::int64_t>(livesLeft + amountOfIntervalsPassed, MAX_LIVES);
  return static_cast<int>(std::max<std::int64_t>(count, 0));
}

void LivesManager::IncreaseLife() {
  if (!Gain()) {
    ResetLifeVariables();
    return CancelReminder();
  }
  Save();
  RemindWhenFull();
}

// The change comes first, since KeepWithRecord reads the resulting count for its record.
void LivesManager::IncreaseLifeAndNote(const std::string& reason) {
  IncreaseLife();
  KeepWithRecord(1, reason);
}

void LivesManager::DecreaseLifeAndNote(const std::string& reason) {
  DecreaseLife();
  KeepWithRecord(-1, reason);
}

// Works out what a gain would write without keeping the gain in memory: the gain is made, its
// changes are collected, and the old state is put back.
void LivesManager::PrepareIncreaseLifeAndNote(const std::string& reason) {
  // These three fields are all that Gain alters, so restoring them undoes it completely. A field
  // newly changed by Gain must be added here.
  const auto now = std::tuple(livesLeft, amountOfIntervalsPassed, lostLifeTimeStamp);
  auto changes = Gain() ? Saved() : Forgotten();
  // Must be read before the fields are restored, as the record tells the count after the gain.
  const int count = GetAmountOfLives();
  std::tie(livesLeft, amountOfIntervalsPassed, lostLifeTimeStamp) = now;
  if (SyncLifeStateManager::Find()) {
    // The time may stay blank because Owed leaves it out of the note.
    changes.emplace_back(SyncLifeStateManager::kOwedRecordKey,
                         SyncLifeStateManager::Owed({{}, count, 1, reason}));
  }
  Preferences().PrepareSave(changes);
}

void LivesManager::DecreaseLife() {
  // The count can exceed the maximum when SetMaxLives has lowered it; the loss is then taken from
  // the new maximum.
  if (livesLeft > MAX_LIVES) {
    livesLeft = MAX_LIVES;
    CancelReminder();
  }
  BankIntervals();
  if (GetAmountOfLives() < 1) return;
  // The clock starts only when a full count is first broken. With a maximum of 5 and 20-minute
  // intervals, a loss from 5 starts it; another loss 8 minutes later keeps the loss time, so the
  // next life is still 12 minutes away.
  if (!Refilling()) lostLifeTimeStamp = base::Now();
  --livesLeft;
  Save();
  RemindWhenFull();
}

void LivesManager::InitTimer() {
  // The keys carry the user's id, so users on one device do not share a count. Without such an id
  // the keys stay as they were.
  if (const auto user = state::SignedInUser(); user && user->HasFriendId()) {
    dateString = "Date" + user->FriendId();
    livesString = "lives" + user->FriendId();
  }
  startTimer = true;

  const int saved = Preferences().GetInt(livesString, kNothingSaved);
  // With a maximum of 5, a saved 1 means no lives and a saved 5 means four, while 6 means five and
  // so counts as full.
  const bool full = saved <= kNothingSaved || saved > MAX_LIVES;
  livesLeft = full ? MAX_LIVES : saved - 1;

  const auto loss_time = base::ParseDateTime(Preferences().GetString(dateString));
  // A loss time that is unreadable or lies in the future is not resumed; the wait starts again
  // from now.
  const bool resumes = !full && loss_time && *loss_time <= base::Now();
  lostLifeTimeStamp = resumes ? *loss_time : base::Now();
  // A count above the maximum keeps its loss time: the server may yet report a higher maximum.
  if (!resumes && saved <= MAX_LIVES) {
    Preferences().SetString(dateString, base::FormatDateTime(lostLifeTimeStamp));
  }
  // Credits the time spent away: 2 lives and a loss 45 minutes ago, at 20 minutes each, give 4
  // lives with 5 minutes of the next wait done.
  CountIntervals();
  StartRoutine(CheckLifeRefillNotificationDelayed());
}

void LivesManager::SetMaxLives() {
  if (const auto user = state::SignedInUser()) MAX_LIVES = user->MaxLives();
}

void LivesManager::ResetLifeVariables() {
  for (auto& [key, value] : Forgotten()) Preferences().Set(key, std::move(value));
}

void LivesManager::OnNetworkChange(const std::string& connected) {
  base::LogInfo("inside LivesManager.OnNetworkChange {}", connected);
}

void LivesManager::OnCreate() {
  engine::KeepAcrossScenes(node());
  port_.emplace(*this);
  TakeRefillTime();
}

void LivesManager::OnEnable() { StartRoutine(RegisterEvents()); }

void LivesManager::OnFixedUpdate() {
  if (!startTimer) return;
  CountIntervals();
  ShowInHeader();
}

void LivesManager::OnUpdate() {
  if (!hub::MainApp::m_mainApp) return;
  if (engine::Input().ShortcutPressed('q')) hub::Hub().OnNetworkChange("false");
  if (engine::Input().ShortcutPressed('w')) hub::Hub().OnNetworkChange("true");
}

engine::Routine LivesManager::RegisterEvents() {
  while (!hub::MainApp::m_mainApp) co_await engine::NextFrame();
  // The game settings may never come, and the player must have lives all the same.
  Listen(hub::Hub().OnLoginSuccess, &LivesManager::InitTimer);
  Listen(hub::Hub().OnGameStuffSuccess, &LivesManager::TakeRefillTime);
  Listen(hub::Hub().OnGameStuffSuccess, &LivesManager::InitTimer);
  Listen(hub::Hub().OnCurrentLivesSuccess, &LivesManager::FollowServerCount);
}

void LivesManager::TakeRefillTime() {
  // The interval is used as a divisor, so a zero or negative setting is ignored and the former
  // interval stays.
  if (state::AppData::RefillTime > 0) {
    newLifeInterval = std::chrono::minutes(state::AppData::RefillTime);
  }
}

// Takes over the server's count but keeps the progress towards the next life. With 1 life and 45
// minutes elapsed, banking leaves the loss time 5 minutes back; if the server says 2, the player
// has 2 lives and 15 minutes to wait.
void LivesManager::FollowServerCount(int count) {
  BankIntervals();
  base::LogInfo("The server counts {} lives, the game {}", count, GetAmountOfLives());
  // There is no progress to keep when the count was full or the clock stands before the loss time.
  if (!Refilling() || amountOfIntervalsPassed < 0) lostLifeTimeStamp = base::Now();
  livesLeft = std::max(std::min(count, MAX_LIVES), 0);
  amountOfIntervalsPassed = 0;
  Save();
  RemindWhenFull();
  if (count > MAX_LIVES) ResetLifeVariables();
}

base::Milliseconds LivesManager::IntoInterval() const {
  // The remainder is negative while the device's clock stands before the loss time.
  const auto remainder = (base::Now() - lostLifeTimeStamp) % newLifeInterval;
  // Five minutes before the loss time, with a 20-minute interval, gives 15 minutes, so the
  // countdown shows 5. This agrees with the rounding down in CountIntervals.
  return remainder < 0ms ? remainder + newLifeInterval : remainder;
}

void LivesManager::CountIntervals() {
  amountOfIntervalsPassed = 0;
  if (!Refilling()) return;
  const auto elapsed = base::Now() - lostLifeTimeStamp;
  // Integer division rounds towards zero, so a negative remainder takes one more off to round
  // down: 45 minutes make 2 intervals of 20, and -5 minutes make -1.
  const std::int64_t passed = elapsed / newLifeInterval - (elapsed % newLifeInterval < 0ms ? 1 : 0);
  if (livesLeft + passed >= MAX_LIVES) {
    // Once the maximum is reached the intervals stay at 0 and Refilling turns false, which stops
    // the count until the next loss.
    livesLeft = MAX_LIVES;
  } else {
    amountOfIntervalsPassed = passed;
  }
}

void LivesManager::BankIntervals() {
  if (startTimer) CountIntervals();
  if (amountOfIntervalsPassed <= 0) return;
  livesLeft += static_cast<int>(amountOfIntervalsPassed);
  // The loss time moves on by exactly the banked intervals, so they are not counted twice and the
  // part of an interval already waited is kept.
  lostLifeTimeStamp += std::exchange(amountOfIntervalsPassed, 0) * newLifeInterval;
}

// The record goes into the preferences as a note, in the one write that keeps the new count, and
// only then into the journal; a start that finds the note adds whatever the kill kept from it.
void LivesManager::KeepWithRecord(int change, const std::string& reason) {
  // Taken after the change, so the record holds the new count.
  const records::SyncState record{base::Now(), GetAmountOfLives(), change, reason};
  auto* journal = SyncLifeStateManager::Find();
  if (journal)
    Preferences().Set(SyncLifeStateManager::kOwedRecordKey, SyncLifeStateManager::Owed(record));
  Preferences().Save();
  if (journal) journal->AddOwed(record);
}

bool LivesManager::Gain() {
  BankIntervals();
  if (!Refilling()) return false;
  ++livesLeft;
  // The added life may have filled the count, and the recount then drops any intervals left over.
  CountIntervals();
  return true;
}

// The passed intervals are not written, since InitTimer counts them again from the loss time. The
// two values therefore belong together: a count saved with another loss time would restore the
// wrong number of lives.
platform::Preferences::Changes LivesManager::Saved() const {
  return {{livesString, base::SaturatingAdd(livesLeft, 1)},
          {dateString, base::FormatDateTime(lostLifeTimeStamp)}};
}

platform::Preferences::Changes LivesManager::Forgotten() const {
  return {{dateString, std::string()}, {livesString, kNothingSaved}};
}

void LivesManager::Save() {
  for (auto& [key, value] : Saved()) Preferences().Set(key, std::move(value));
}

void LivesManager::ShowInHeader() {
  const auto waited = IntoInterval();
  if (LivesText) LivesText->SetText(std::to_string(GetAmountOfLives()));
  if (TimerText) {
    TimerText->SetText(Refilling() ? MinutesAndSeconds(newLifeInterval - waited) : "Full");
  }
  if (!TimerImage) return;
  TimerImage->fill_amount = Refilling() ? engine::Seconds(waited) / newLifeInterval : 1;
  const render::TexturePtr& picture = Refilling() ? TimerNoramlSprite : TimerFullSprite;
  // This runs on each fixed update, so the sprite is set only when the picture differs.
  if (picture && picture != TimerImage->sprite.texture) TimerImage->SetSprite(picture);
}

engine::Routine LivesManager::CheckLifeRefillNotificationDelayed() {
  co_await engine::Wait(kReminderDelay);
  RemindWhenFull();
}

void LivesManager::RemindWhenFull() {
  using Duration = std::chrono::duration<double>;
  // With 3 of 5 lives and 5 minutes into a 20-minute interval, this is 2 * 20 - 5 = 35 minutes, or
  // 2100 seconds. At a full count it is zero or less, which cancels the reminder.
  const Duration until_full =
      Duration(newLifeInterval) * (MAX_LIVES - GetAmountOfLives()) - IntoInterval();
  const int delay = base::Saturate<int>(base::RoundHalfEven(until_full.count()));
  if (delay <= 0) return CancelReminder();
  LocalNotificationManager::Instance().SetLocalNotification(delay, "Your Lives are Full.",
                                                            state::AppData::LocalNotificationTitle,
                                                            LocalNotificationManager::kLivesFullId);
}

}  // namespace social
