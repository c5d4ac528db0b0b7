// The names of the usage events. Dashboards know them by these exact texts, oddities included.
#pragma once

#include <string_view>

namespace shell::events {

// Launch, login and settings.
inline constexpr std::string_view kFirstAppLaunch = "First app launch";
// A view of a string literal, like the other names here, so it stays valid for the whole run and
// can be kept without copying the text.
inline constexpr std::string_view kUserLevel = "User Level";
inline constexpr std::string_view kLoginGuest = "Login_Guest";
inline constexpr std::string_view kLogoutFacebook = "Logout_FB";
// The ending is lower case here and capitals in kLogoutFacebook, so one cannot be built from the
// pattern of the other.
inline constexpr std::string_view kLogoutGoogle = "Logout_google";
inline constexpr std::string_view kSettingScreen = "Setting screen";
// Begins with the whole text of kSettingScreen, as kSettingFirstClick does. Compare events by
// their full text: a prefix test for kSettingScreen would match all three.
inline constexpr std::string_view kSettingOptions = "Setting screen_Options";
// The names ending in "1st click", with or without "inside", do not start with kFirstTimePrefix,
// so code that looks for that prefix passes over them.
inline constexpr std::string_view kSettingFirstClick = "Setting screen_1st click inside";
inline constexpr std::string_view kQuitPopUp = "Quit pop-up";
inline constexpr std::string_view kQuitCreateConfirm = "Quit Create_Confirm";

// Home screen, menus and profile.
inline constexpr std::string_view kHomeFirstClick = "Home screen_1st click";
inline constexpr std::string_view kMyLevelsFirstClick = "My Levels inside_1st click";
inline constexpr std::string_view kWorldMenuClick = "World Menu_Click";
inline constexpr std::string_view kWorldLevelClick = "World Level_Click";
inline constexpr std::string_view kWorldLevelPlay = "World Level_Play";
inline constexpr std::string_view kUserProfileClicked = "User profile clicked";
inline constexpr std::string_view kOpponentProfileClicked = "Opponent profile clicked";
inline constexpr std::string_view kProfileTooltipClicked = "User profile_Tooltip clicked";
// "gems" is lower case here while "Life" in the next name is capitalised.
inline constexpr std::string_view kHudGemsClick = "HUD_gems click";
inline constexpr std::string_view kHudLifeClick = "HUD_Life click";
inline constexpr std::string_view kAlertClicked = "Alert clicked";

// Once per installation; see AnalyticsHelper::TrackFirstTime.
inline constexpr std::string_view kFirstWorldClick = "First time world 1 click";
// The world is written "W1" here but "world 1" in kFirstWorldClick. Joining kFirstTimePrefix and
// "W1 level 1 click" gives exactly this text; the same pattern does not give the other.
inline constexpr std::string_view kFirstLevelClick = "First time W1 level 1 click";
// Starts with kFirstTimePrefix, as the two names above do. kFirstAppLaunch does not: after "First
// " it goes on with "app" where the prefix has "time".
inline constexpr std::string_view kFirstLevelTutorial = "First time W1 level 1 tutorial";
// With those go the first wins of some levels, such as "First time W2 level 10 result".
inline constexpr std::string_view kFirstTimePrefix = "First time ";

// Play screen.
inline constexpr std::string_view kGameplayScreen = "Gameplay Screen";
inline constexpr std::string_view kGameplayResult = "Gameplay_Result";
inline constexpr std::string_view kGameplayButtonClicks = "Gameplay Button_clicks";
// There are two spaces before "click". Collapsing them, by hand or in a formatting step, makes a
// different event.
inline constexpr std::string_view kGameplayResultClick = "Gameplay_Result  click";
inline constexpr std::string_view kOutOfLives = "Out of lives";
// The text of kPaywallHit followed by " action". The two are separate events, so a search for the
// shorter one must match the whole name.
inline constexpr std::string_view kPaywallAction = "Store Paywall hit action";
inline constexpr std::string_view kGameplayHints = "Gameplay_Hints";
// An underscore comes before "Hints" and a space after it, here and in kGameplayHintsPaywall. Both
// begin with the text of kGameplayHints, which is an event of its own.
inline constexpr std::string_view kGameplayHintsUse = "Gameplay_Hints Use";
inline constexpr std::string_view kGameplayHintsPaywall = "Gameplay_Hints Paywall";
inline constexpr std::string_view kHintsAdded = "Hints Added";
inline constexpr std::string_view kRewardedVideo = "Rewarded Video";

// My levels, favourites and sharing.
inline constexpr std::string_view kMyLevels = "My Levels";
inline constexpr std::string_view kCreatedTab = "My Levels Tabs_created";
// The constants say Favourite and the texts say Favorite. Renaming a constant changes nothing
// outside the program, but respelling its text renames the event.
inline constexpr std::string_view kFavouriteTab = "My Levels Tabs_Favorite";
inline constexpr std::string_view kByFriendsTab = "My Levels Tabs_By Friends";
inline constexpr std::string_view kCreateLevel = "My Levels Tabs_Create";
// "success" is lower case and "Fail" in the next name is capitalised. Both extend kCreateLevel, so
// the three share a beginning and differ only after it.
inline constexpr std::string_view kCreateLevelSuccess = "My Levels Tabs_Create success";
inline constexpr std::string_view kCreateLevelFail = "My Levels Tabs_Create Fail";
inline constexpr std::string_view kFavouriteMarking = "Favorite Marking";
inline constexpr std::string_view kFavouriteUnmarking = "Favorite Unmarking";
inline constexpr std::string_view kShareClick = "Share Via_button click";

// Challenges.
inline constexpr std::string_view kChallengeButtonClick = "Challenge Level_button click";
inline constexpr std::string_view kChallengeSent = "Challenge Level_Sent";
inline constexpr std::string_view kChallengeAccept = "Challenge Level_Accept";
inline constexpr std::string_view kChallengeRetry = "Challenge Level_Retry";
inline constexpr std::string_view kChallengeReject = "Challenge Level_Reject";
inline constexpr std::string_view kChallengeLater = "Challenge Level_Later";
inline constexpr std::string_view kChallengeWin = "Challenge Level_Win";
inline constexpr std::string_view kChallengeLose = "Challenge Level_Lose";
// From here the names begin with "Challenge Log", so a filter on "Challenge Level_" finds the
// challenge events above but not these four.
inline constexpr std::string_view kChallengeLog = "Challenge Log";
inline constexpr std::string_view kChallengeLogSentTab = "Challenge Log Subtab_Sent click";
// Has "Tab_Result" where the names on either side have "Subtab_Sent" and "Subtab_Lost". Filling a
// tab's name into one pattern would therefore miss this event.
inline constexpr std::string_view kChallengeLogWonTab = "Challenge Log Tab_Result click";
inline constexpr std::string_view kChallengeLogLostTab = "Challenge Log Subtab_Lost click";

// Friends, lives and goals.
inline constexpr std::string_view kLeaderboard = "Leaderboard";
inline constexpr std::string_view kInviteTabClick = "Leaderboard_Invite Tab click";
inline constexpr std::string_view kInvitedFriends = "Leaderboard_Invited Friends";
inline constexpr std::string_view kLifeRequestSent = "Life Request Sent";
inline constexpr std::string_view kGoals = "Goals";
// "Achievements" is plural here and singular in kAchievementClaimed, so the two share only
// "Goals_Achievement" as a beginning.
inline constexpr std::string_view kAchievementUnlocked = "Goals_Achievements unlocked";
inline constexpr std::string_view kAchievementClaimed = "Goals_Achievement Reward Claimed";

// Store.
inline constexpr std::string_view kStoreTabClicked = "Store Tab Clicked";
inline constexpr std::string_view kStoreButtonClicked = "Store Button Clicked";
inline constexpr std::string_view kStoreSkuClicked = "Store SKU Clicked";
// "button" is lower case here but capitalised in kStoreButtonClicked; a comparison that respects
// case keeps them apart even at the start.
inline constexpr std::string_view kStoreFirstClick = "Store button_1st click";
inline constexpr std::string_view kPaywallHit = "Store Paywall hit";

}  // namespace shell::events
