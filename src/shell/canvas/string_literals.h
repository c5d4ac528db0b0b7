// Texts that several screens share and compare: dialog titles, screen and level labels, scene
// names.
#pragma once

#include "shell/services/analytics/events.h"

namespace shell::StringLiterals {

// These are arrays, so == between two of them compares addresses. Compare through std::string_view
// or std::string, as QuitManager::HasTitle does.
inline constexpr char QUIT[] = "QUIT";
// Identifies the question as well as heading it: QuitManager sets MigrationResponse for any dialog
// with this title.
inline constexpr char MIGRATE_DATA_TITLE[] = "Migrate data";
inline constexpr auto QUIT_POP_UP_EVENT_NAME = events::kQuitPopUp;
// The name of an event property whose value is one of the screen names below, as in "Screen
// Source" with "Home Screen".
inline constexpr char SCREEN_SOURCE[] = "Screen Source";
inline constexpr auto QUIT_CREATE_CONFIRM_EVENT_NAME = events::kQuitCreateConfirm;
inline constexpr char OUT_OF_LIVES_TITLE[] = "Out Of Lives!";

// GetScreenSourceName returns these, and they go out with usage events, so a changed text arrives
// there as a different screen.
inline constexpr char HOME_SCREEN_NAME[] = "Home Screen";
inline constexpr char LEADERBOARD_SCREEN_NAME[] = "Leadboard Screen";
inline constexpr char CHALLENGE_LOG_SCREEN_NAME[] = "Challenge Tracking Screen";
inline constexpr char ACHIEVEMENT_SCREEN_NAME[] = "Achievement Screen";
inline constexpr char COMMUNITY_LEVEL_SCREEN_NAME[] = "Community Levels Screen";
inline constexpr char GAMEPLAY_SCREEN_NAME[] = "Gameplay Screen";
inline constexpr char CREATE_LEVEL_SCREEN_NAME[] = "Create Level Screen";
inline constexpr char SETTING_SCREEN_NAME[] = "Setting Screen";
inline constexpr char ALERT_SCREEN_NAME[] = "Alert Screen";
// Labels for the tabs of the player's levels, returned in place of a screen name.
inline constexpr char CREATED[] = "Created";
inline constexpr char FAVOURITE[] = "Favourite";
inline constexpr char BY_FRIENDS[] = "By Friends";

// The kinds of level, from GetLevelType. The tab is "Created", a level played from it "Created
// Level".
inline constexpr char CREATED_LEVEL[] = "Created Level";
inline constexpr char FAVOURITE_LEVEL[] = "Favourite Level";
inline constexpr char BY_FRIENDS_LEVEL[] = "By Friends Level";
inline constexpr char COMM_TOP_RATED_LEVEL[] = "Community Level Top Rated";
inline constexpr char COMM_NEW_LEVEL[] = "Community Level New";
inline constexpr char EDITOR_CHOICE_LEVEL[] = "Editor's Choice";
inline constexpr char CHALLENGE_LEVEL[] = "Challenge Level";
inline constexpr char DEFAULT_LEVEL[] = "Default Level";

inline constexpr char MENU_SCENE[] = "MenuN";
inline constexpr char LEVEL_MAKING_SCENE[] = "LevelMaking";
inline constexpr char GUEST_NAME[] = "GuestName";  // A preference.
inline constexpr char CHALLENGE_BLOCK_TAG[] = "ChallengeBlock";

}  // namespace shell::StringLiterals
