// The player's lives: the count, the timer that refills it, and their place in the header. Each
// user's count is kept in the preferences, together with the moment the refill is counted from.
#pragma once

#include <string>

#include "base/clock.h"
#include "base/service.h"
#include "engine/render/texture.h"
#include "engine/scene/singleton.h"
#include "platform/preferences.h"
#include "state/ports.h"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace social {

class LivesManager : public engine::Singleton<LivesManager>, public state::LivesPort {
 public:
  static LivesManager* LivesInstance() { return Find(); }

  // The header's parts, which its builder sets. Any of them may be left empty.
  engine::Handle<ui::Label> LivesText;
  engine::Handle<ui::Label> TimerText;   // The countdown, or "Full".
  engine::Handle<ui::Image> TimerImage;  // Filled as far as the wait for the next life has come.
  render::TexturePtr TimerFullSprite;
  render::TexturePtr TimerNoramlSprite;

  int MAX_LIVES = 5;
  // From InitTimer until logout.
  bool startTimer = false;

  // 0 until somebody has signed in.
  int GetAmountOfLives() override;
  int GetMaxLives() const override { return MAX_LIVES; }
  // At the maximum it only forgets what is saved.
  void IncreaseLife() override;
  void IncreaseLifeAndNote(const std::string& reason) override;
  void PrepareIncreaseLifeAndNote(const std::string& reason) override;
  // Nothing when none is left.
  void DecreaseLife();
  // DecreaseLife, and the life journal's record of it with this reason, on the disk together when
  // it returns, as IncreaseLifeAndNote.
  void DecreaseLifeAndNote(const std::string& reason);

  // Restores the signed-in user's lives and starts the timer.
  void InitTimer() override;
  void StopTimer() override { startTimer = false; }
  void SetMaxLives() override;
  // Forgets what is saved, so that the next launch starts full.
  void ResetLifeVariables();
  void OnNetworkChange(const std::string& connected);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDestroy() override { port_.reset(); }

  engine::Routine RegisterEvents();
  void TakeRefillTime();
  void FollowServerCount(int count);

  bool Refilling() const { return livesLeft < MAX_LIVES; }
  // How far the wait for the next life has come.
  base::Milliseconds IntoInterval() const;
  void CountIntervals();
  // Moves the lives that the timer has earned into `livesLeft`, so that they are saved only once.
  void BankIntervals();
  // Writes the count now held with a note of its record, then adds the record to the journal.
  void KeepWithRecord(int change, const std::string& reason);
  // False, and nothing changes but the banking, when the count is full.
  bool Gain();
  // What Save and ResetLifeVariables write.
  platform::Preferences::Changes Saved() const;
  platform::Preferences::Changes Forgotten() const;
  void Save();
  void ShowInHeader();

  engine::Routine CheckLifeRefillNotificationDelayed();
  void RemindWhenFull();

  // The count is livesLeft + amountOfIntervalsPassed, within 0..MAX_LIVES.
  int livesLeft = 0;
  std::int64_t amountOfIntervalsPassed = 0;
  base::WallTime lostLifeTimeStamp;
  base::Milliseconds newLifeInterval = 20min;
  std::string dateString = "Date";
  std::string livesString = "lives";
  std::optional<base::Provided<state::LivesPort>> port_;
};

}  // namespace social
