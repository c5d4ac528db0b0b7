/*
 * Keeps a person's record and tells its watchers what changed. Most setters go through Change,
 * which stays silent when the value is equal; the jid is announced on every write. List order is
 * built from the same record, presence first and then FriendName.
 */
#include "records/friend.h"

#include <utility>

#include "base/text.h"
#include "base/unicode.h"

namespace records {

Friend::Friend(records::Gender gender, std::string name, std::optional<std::string> id,
               std::string_view jid)
    : Gender(gender), id_(std::move(id)), name_(std::move(name)) {
  SetJid(jid);
}

const std::string& Friend::FriendId() const {
  // Static, so the returned reference outlives the call.
  static const std::string kNone;
  return id_ ? *id_ : kNone;
}

void Friend::SetFriendId(std::optional<std::string> id) { Change(id_, std::move(id), "FriendId"); }

void Friend::SetFriendName(std::string name) { Change(name_, std::move(name), "FriendName"); }

void Friend::SetFriendJid(std::optional<Jid> jid) {
  // Written without a comparison, so setting the same jid again is announced again.
  jid_ = std::move(jid);
  NotifyPropertyChanged("FriendJid");
}

void Friend::SetJid(std::string_view jid) {
  SetFriendJid(jid.empty() ? std::nullopt : std::optional(Jid(jid)));
  // IsGameFriend is derived from jid_ and has no setter, so its change is announced here, once the
  // jid is stored.
  NotifyPropertyChanged("IsGameFriend");
}

void Friend::SetAvatarImage(ImageBytes image) { Change(avatar_, std::move(image), "AvatarImage"); }

bool Friend::setStatus(std::string status) {
  // Must come before Change, which is handed the moved text.
  const bool changed = status != status_;
  // Any new text raises "IsOnline", even one that leaves the answer alone, such as "away" to
  // "busy".
  Change(status_, std::move(status), "IsOnline");
  return changed;
}

// Any other text, the initial empty one included, counts as offline.
bool Friend::IsOnline() const { return base::EqualsIgnoreCase(status_, "online"); }

void Friend::SetTotalLevelPlayed(int count) { Change(level_played_, count, "TotalLevelPlayed"); }

void Friend::SetTotalLevelCleared(int count) { Change(level_cleared_, count, "TotalLevelCleared"); }

void Friend::SetTotalCommunityLevelPlayed(int count) {
  Change(community_level_played_, count, "TotalCommunityLevelPlayed");
}

void Friend::SetTotalCommunityLevelCleared(int count) {
  Change(community_level_cleared_, count, "TotalCommunityLevelCleared");
}

void Friend::SetTotalLevelCreated(int count) { Change(level_created_, count, "TotalLevelCreated"); }

void Friend::SetTotalLevelShared(int count) { Change(level_shared_, count, "TotalLevelShared"); }

void Friend::SetTotalChallengeAccepted(int count) {
  Change(challenge_accepted_, count, "TotalChallengeAccepted");
}

void Friend::SetCurrentWorld(int world) { Change(current_world_, world, "CurrentWorld"); }

void Friend::SetCurrentLevel(int level) { Change(current_level_, level, "CurrentLevel"); }

void Friend::SetIsSelected(bool selected) { Change(selected_, selected, "IsSelected"); }

int Friend::CompareTo(const Friend& other) const {
  // FriendName is virtual, so a CurrentUser is ordered by its own stored name.
  return base::CompareInCulture(FriendName(), other.FriendName());
}

void Friend::NotifyPropertyChanged(std::string_view property) const {
  PropertyChanged.Raise(*this, property);
}

void ChallengedFriend::SetStatus(std::string status) {
  // Kept apart from the presence text: setStatus, with a small s, writes that one.
  Change(challenge_status_, std::move(status), "Status");
}

int FriendListSorter::Compare(const Friend& x, const Friend& y) {
  // An online "Zoe" comes before an offline "Adam"; names decide only when both have the same
  // presence.
  if (x.IsOnline() != y.IsOnline()) return x.IsOnline() ? -1 : 1;
  return x.CompareTo(y);
}

}  // namespace records
