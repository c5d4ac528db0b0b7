/*
 * Keeps the install notifier's facts in the preferences. Setters only queue a write under the
 * mutex, and OnUpdate carries out one a frame, so a getter may still give the old value: three
 * writes take three frames.
 */
#include "state/device/install_referrer.h"

#include "base/service.h"
#include "engine/scene/find.h"

namespace state::install_referrer {

using platform::Preferences;

LocalStorage& LocalStorage::Instance() {
  if (auto* storage = engine::FindComponent<LocalStorage>()) return *storage;
  return engine::KeptRoot().AddChild(GAME_OBJECT_NAME).Add<LocalStorage>();
}

std::string LocalStorage::StoredReferrer() const {
  return base::Use<Preferences>().GetString(INSTALL_REFFERS_KEY);
}

// The queued key is only a view, which holds because the keys are static constants.
void LocalStorage::SetStoredReferrer(std::string referrer) {
  RunOnMainThread({INSTALL_REFFERS_KEY, std::move(referrer)});
}

void LocalStorage::SetIsServerNotified(bool notified) {
  RunOnMainThread({SERVER_NOTIFIED_KEY, int{notified}});
}

void LocalStorage::SetIsUserNotifiedOnServer(bool notified) {
  RunOnMainThread({USER_NOTIFIED_KEY, int{notified}});
}

void LocalStorage::OnUpdate() {
  std::unique_lock lock(mutex_);
  if (queue_.empty()) return;
  ProcessEvent event = std::move(queue_.front());
  queue_.pop_front();
  // Unlocked before storing, so a slow write does not block threads that are queueing.
  lock.unlock();
  base::Use<Preferences>().Set(event.key, std::move(event.value));
}

// Both 0 and -1 read as false; other values read as true.
bool LocalStorage::ReadFlag(std::string_view key) {
  constexpr int kUnset = -1;
  const int stored = base::Use<Preferences>().GetInt(key);
  return stored != 0 && stored != kUnset;
}

void LocalStorage::RunOnMainThread(ProcessEvent event) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(event));
}

}  // namespace state::install_referrer
