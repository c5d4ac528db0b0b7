// Screens keep their server lists between openings, and after a logout those belong to somebody
// else. A logout sets every flag here; a screen empties its list when it finds its own set:
//
//   if (std::exchange(ResetManager::Instance().ResetAchievements, false)) Clear();
#pragma once

#include "records/login_type.h"
#include "shell/services/mono_singleton.h"

namespace shell {

class ResetManager : public MonoSingleton<ResetManager> {
 public:
  static constexpr std::string_view kNodeName = "ResetM";

  bool ResetCreatedLevels = false;
  bool ResetFavouriteLevels = false;
  bool ResetFriendsLevels = false;
  bool ResetSendChallenges = false;
  bool ResetReceivedChallenges = false;
  bool ResetWonChallenges = false;
  bool ResetLostChallenges = false;
  bool ResetLeaderboardFriends = false;
  bool ResetLeaderboardInvites = false;
  bool ResetAchievements = false;
  bool ResetDailyChallenges = false;
  bool ResetUserInfoAchievements = false;

  // Sets every flag and ends the challenge countdowns.
  void ResetOnLogout();
};

// The whole logout, in its fixed order: the puzzle state, the screens' lists, the connection, and
// the menu, which goes to its login panel and there signs in as `next_login`.
void LogOut(records::LoginType next_login = records::LoginType::GUEST);

}  // namespace shell
