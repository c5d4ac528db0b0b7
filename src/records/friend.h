// People as the friend list, the leaderboard and the challenges see them. A record is shared by
// pointer and updated in place, so a screen that watches one sees later changes. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "records/gender.h"
#include "records/image_bytes.h"
#include "records/jid.h"

namespace records {

// Where a friend sits at a card table.
struct PlayerTableInfo {
  bool m_join = false;
  std::string m_tableId;
  std::string m_TableType;
  std::string m_bootValue;
  std::string m_message;
  std::string m_player;
};

class Friend {
 public:
  static constexpr std::string_view DEFAULT_FILE_PATH_MALE = "player_avatar";
  static constexpr std::string_view DEFAULT_FILE_PATH_FEMALE = DEFAULT_FILE_PATH_MALE;

  Friend(records::Gender gender, std::string name, std::optional<std::string> id,
         std::string_view jid);
  virtual ~Friend() = default;

  // Empty when there is none; HasFriendId tells the two apart.
  virtual const std::string& FriendId() const;
  bool HasFriendId() const { return id_.has_value(); }
  void SetFriendId(std::optional<std::string> id);

  virtual const std::string& FriendName() const { return name_; }
  virtual void SetFriendName(std::string name);

  // Absent for a friend who does not play the game.
  virtual const std::optional<Jid>& FriendJid() const { return jid_; }
  void SetFriendJid(std::optional<Jid> jid);
  // An empty text takes the jid away.
  void SetJid(std::string_view jid);
  bool IsGameFriend() const { return jid_.has_value(); }

  // Null without a picture of the friend's own: each screen draws its own default.
  const ImageBytes& AvatarImage() const { return avatar_; }
  void SetAvatarImage(ImageBytes image);

  void SetGender(records::Gender gender) { Gender = gender; }

  const std::string& getStatus() const { return status_; }
  // Answers whether the presence text changed.
  bool setStatus(std::string status);
  bool IsOnline() const;

  int TotalLevelPlayed() const { return level_played_; }
  int TotalLevelCleared() const { return level_cleared_; }
  int TotalCommunityLevelPlayed() const { return community_level_played_; }
  int TotalCommunityLevelCleared() const { return community_level_cleared_; }
  int TotalLevelCreated() const { return level_created_; }
  int TotalLevelShared() const { return level_shared_; }
  int TotalChallengeAccepted() const { return challenge_accepted_; }
  int CurrentWorld() const { return current_world_; }
  int CurrentLevel() const { return current_level_; }
  bool IsSelected() const { return selected_; }
  void SetTotalLevelPlayed(int count);
  void SetTotalLevelCleared(int count);
  void SetTotalCommunityLevelPlayed(int count);
  void SetTotalCommunityLevelCleared(int count);
  void SetTotalLevelCreated(int count);
  void SetTotalLevelShared(int count);
  void SetTotalChallengeAccepted(int count);
  void SetCurrentWorld(int world);
  void SetCurrentLevel(int level);
  void SetIsSelected(bool selected);

  // Orders by name as the player's language does: negative when this friend comes first.
  int CompareTo(const Friend& other) const;

  void NotifyPropertyChanged(std::string_view property) const;

  // Raised from inside a setter, with the property's name.
  base::Signal<Friend, std::string_view> PropertyChanged;

  records::Gender Gender;
  std::string Hash;  // Of the vCard last seen.
  // These three are the leaderboard's texts.
  std::string Level;
  std::string Rank;
  std::string Money;
  std::optional<records::PlayerTableInfo> PlayerTableInfo;
  // A social-network friend who is offered for invitation, and that friend's picture.
  bool isInvitableFriend = false;
  std::string imageUrl;

 protected:
  // Stores and announces a value that differs from the one held.
  template <class T>
  void Change(T& field, T value, std::string_view property) {
    if (field == value) return;
    field = std::move(value);
    NotifyPropertyChanged(property);
  }

 private:
  std::optional<Jid> jid_;
  std::optional<std::string> id_;
  std::string name_;
  ImageBytes avatar_;
  std::string status_;
  int level_played_ = 0;
  int level_cleared_ = 0;
  int community_level_played_ = 0;
  int community_level_cleared_ = 0;
  int level_created_ = 0;
  int level_shared_ = 0;
  int challenge_accepted_ = 0;
  int current_world_ = 0;
  int current_level_ = 0;
  bool selected_ = false;
};

using FriendList = std::vector<std::shared_ptr<Friend>>;

// A friend together with how the challenge sent to them stands.
class ChallengedFriend : public Friend {
 public:
  using Friend::Friend;

  const std::string& Status() const { return challenge_status_; }
  void SetStatus(std::string status);

 private:
  std::string challenge_status_;
};

// The order of friend lists: those online first, then by name.
struct FriendListSorter {
  static int Compare(const Friend& x, const Friend& y);

  bool operator()(const std::shared_ptr<Friend>& x, const std::shared_ptr<Friend>& y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace records
