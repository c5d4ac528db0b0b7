// What a tap on the level map can hit.
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view kLevelUnlockedTag = "LevelUnlocked";
inline constexpr std::string_view kLevelLockedTag = "LevelLocked";
inline constexpr std::string_view kChallengeBlockTag = "ChallengeBlock";
inline constexpr std::string_view kFriendProgressTag = "FriendProgress";
inline constexpr std::string_view kChallengeIndicatorTag = "ChallengeIndicator";

}  // namespace shell
