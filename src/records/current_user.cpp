/*
 * Stores the signed-in player's own numbers, names and collections, with Write as the common path
 * of the setters.
 */
#include "records/current_user.h"

#include <utility>

namespace records {

// The base gets an empty name because FriendName is overridden to read own_name_.
CurrentUser::CurrentUser(records::Gender gender, std::string name, std::optional<std::string> id,
                         std::string_view jid)
    : Friend(gender, "", std::move(id), jid), own_name_(std::move(name)) {}

template <class T>
void CurrentUser::Write(T& field, T value, std::string_view property) {
  // Stored before the raise, so a handler that calls the getter sees the new value. Friend::Change
  // compares first; this does not, so writing 50 over 50 raises again.
  field = std::move(value);
  NotifyPropertyChanged(property);
}

const std::string& CurrentUser::FriendName() const { return own_name_; }

void CurrentUser::SetFriendName(std::string name) {
  Write(own_name_, std::move(name), "FriendName");
}

const std::string& CurrentUser::GuestDisplayName() const {
  return guest_display_name_.empty() ? FriendName() : guest_display_name_;
}

void CurrentUser::SetGuestDisplayName(std::string name) {
  Write(guest_display_name_, std::move(name), "GuestDisplayName");
}

void CurrentUser::SetMoney(std::int64_t gems) { Write(money_, gems, "Money"); }

void CurrentUser::SetLevel(int level) { Write(level_, level, "Level"); }

void CurrentUser::SetMaxLevel(int level) { Write(max_level_, level, "MaxLevel"); }

// Friend::SetCurrentLevel announces the same property name. CurrentLevel is not virtual, so a
// handler reading it through the Friend it is given gets the base's number, not this one.
void CurrentUser::SetCurrentLevel(int level) { Write(own_current_level_, level, "CurrentLevel"); }

void CurrentUser::SetCurrentLevelMoney(std::int64_t gems) {
  Write(current_level_money_, gems, "CurrentLevelMoney");
}

void CurrentUser::SetNextLevel(int level) { Write(next_level_, level, "NextLevel"); }

void CurrentUser::SetNextLevelMoney(std::int64_t gems) {
  Write(next_level_money_, gems, "NextLevelMoney");
}

void CurrentUser::SetMaxLives(int lives) { Write(max_lives_, lives, "MaxLives"); }

void CurrentUser::SetHints(std::shared_ptr<HintCounts> hints) {
  Write(hints_, std::move(hints), "Hints");
}

void CurrentUser::SetProgress(std::shared_ptr<ProgressList> progress) {
  Write(progress_, std::move(progress), "Progress");
}

int CurrentUser::HintCount(HintTypes kind) const {
  // A null collection and a kind that Find does not know both count as 0.
  const int* count = hints_ ? hints_->Find(kind) : nullptr;
  return count ? *count : 0;
}

}  // namespace records
