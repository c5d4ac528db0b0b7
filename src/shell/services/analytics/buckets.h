// Counts leave the game as labels for ranges, such as "21-50". Some labels miss their own range,
// and a count below every range gives an empty label; dashboards rely on both.
#pragma once

#include <cstdint>
#include <string>

namespace shell::buckets {

std::string GetWorldLevelsRange(std::int64_t count);
std::string GetFriendsRange(std::int64_t count);
std::string GetCreatedLevelsRange(std::int64_t count);
std::string GetCreatedCountRange(std::int64_t count);
std::string GetRangeForSentChallenges(std::int64_t count);
std::string GetWorldLevelClearRange(std::int64_t count);
std::string GetEditorLevelsRange(std::int64_t count);
std::string EditorChoiceLevelsRange(std::int64_t count);
std::string GetCurrentLifeRange(std::int64_t count);
std::string GetMaxLifeRange(std::int64_t count);
std::string GetQuitLivesRange(std::int64_t count);
std::string GetLifeClaimAndRequestRange(std::int64_t count);
std::string GetLevelNumberRange(std::int64_t count);
std::string GetFriendForPlayRange(std::int64_t count);
std::string GetTotalFriendsRange(std::int64_t count);
std::string GetSelectedFriendsRange(std::int64_t count);
std::string GetGemsRange(std::int64_t count);
std::string GetPendingChallengeRange(std::int64_t count);
std::string GetInviteFriendsRange(std::int64_t count);
std::string GetTotalAttemptsRange(std::int64_t count);
std::string GetTotalHintRange(std::int64_t count);
std::string GetAddedHintRange(std::int64_t count);
std::string GetTotalAchievementRange(std::int64_t count);
std::string GetClearedAchievementRange(std::int64_t count);
std::string GetDaysTakenRange(std::int64_t count);
std::string GetPlayButtonClicksRange(std::int64_t count);
std::string GetUserProgressRange(std::int64_t count);
// "N/A" for a guest, who has no friends.
std::string GetByFriendsLevelRange(std::int64_t count);

}  // namespace shell::buckets
