#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "records/friend.h"
#include "records/hints.h"
#include "records/progress.h"

namespace records {

// The signed-in player: a Friend with gems, hints and progress. Every setter declared here raises
// PropertyChanged, whether or not the value is new.
//
// Money, Level and CurrentLevel hide the Friend members of those names and are stored apart from
// them: what the leaderboard says of the player never touches the player's own numbers.
class CurrentUser : public Friend {
 public:
  CurrentUser(records::Gender gender, std::string name, std::optional<std::string> id,
              std::string_view jid);

  const std::string& FriendName() const override;
  void SetFriendName(std::string name) override;

  // The name chosen as a guest, or else FriendName.
  const std::string& GuestDisplayName() const;
  void SetGuestDisplayName(std::string name);

  std::int64_t Money() const { return money_; }  // Gems.
  int Level() const { return level_; }
  int MaxLevel() const { return max_level_; }
  int CurrentLevel() const { return own_current_level_; }
  std::int64_t CurrentLevelMoney() const { return current_level_money_; }
  int NextLevel() const { return next_level_; }
  std::int64_t NextLevelMoney() const { return next_level_money_; }
  int MaxLives() const { return max_lives_; }
  void SetMoney(std::int64_t gems);
  void SetLevel(int level);
  void SetMaxLevel(int level);
  void SetCurrentLevel(int level);
  void SetCurrentLevelMoney(std::int64_t gems);
  void SetNextLevel(int level);
  void SetNextLevelMoney(std::int64_t gems);
  void SetMaxLives(int lives);

  // The collections themselves, not copies. Either may be null, as Progress is until it is set.
  const std::shared_ptr<HintCounts>& Hints() const { return hints_; }
  const std::shared_ptr<ProgressList>& Progress() const { return progress_; }
  void SetHints(std::shared_ptr<HintCounts> hints);
  void SetProgress(std::shared_ptr<ProgressList> progress);

  // How many hints of a kind the player holds.
  int HintCount(HintTypes kind) const;

 private:
  static constexpr int kHighestPlayerLevel = 21;

  template <class T>
  void Write(T& field, T value, std::string_view property);

  std::string own_name_;
  std::int64_t money_ = 0;
  int level_ = 1;
  int max_level_ = kHighestPlayerLevel;
  int own_current_level_ = 0;
  std::int64_t current_level_money_ = 0;
  int next_level_ = 0;
  std::int64_t next_level_money_ = 0;
  int max_lives_ = 0;
  std::shared_ptr<HintCounts> hints_ = std::make_shared<HintCounts>();
  std::shared_ptr<ProgressList> progress_;
  std::string guest_display_name_;
};

}  // namespace records
