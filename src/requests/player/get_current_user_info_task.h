/*
 * Asks by user id for one player's counters and achievements and gathers the reply into a single
 * record. The counters are read from the query's own children and the achievements from a list
 * nested in it, and both are handed over in one success.
 */
#pragma once

#include <memory>
#include <string>

#include "records/achievement_info.h"
#include "records/player_info_data.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the play counters and unlocked achievements of the player or of a friend.
class GetCurrentUserInfoTask : public Request<records::PlayerInfoData> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getcurrentuserinfo",
      .id_prefix = "GetUserInfo",
      .default_error = kUserUpdateFailed,
  };

  explicit GetCurrentUserInfoTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetUserInfo(const records::Jid& server, const std::string& user_id) {
    return Build(server, {{"user_id", user_id}});
  }

 private:
  void ReadResult(Reader query) override {
    // Without this, a reply lacking its query would pass for a player who has done nothing, with 0
    // in every counter.
    if (!query) return;
    // A counter that is missing or unreadable becomes 0 and does not spoil the others.
    records::PlayerInfoData player{
        .TotalLevelPlayed = query.Int("total_level_played"),
        .TotalLevelCleared = query.Int("total_level_cleared"),
        .TotalCommLevelPlayed = query.Int("total_comm_level_played"),
        .TotalCommLevelCleared = query.Int("total_comm_level_cleared"),
        .TotalLevelsCreated = query.Int("total_level_created"),
        .TotalLevelsShared = query.Int("total_shared_level"),
        .TotalChallengesAccepted = query.Int("total_accepted_challenge"),
        .UserId = query.Text("user_id"),
    };
    // Needs no check of its own: Children of a missing list is empty, so the player simply has no
    // achievements.
    for (const Reader entry : query.Child("achievements").Children("achievement")) {
      player.UnlockedAchievements.push_back(Share<records::AchievementInfo>(
          {.Title = entry.Text("title"), .ImageUrl = entry.Text("url")}));
    }
    Succeed(player);
  }
};

}  // namespace requests
