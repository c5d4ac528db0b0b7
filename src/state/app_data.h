// The game's configuration: constants, the layout of the data folder, and the settings that the
// server replaces at every login. Each run starts from the built-in values.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace records {
struct GameStuff;
enum class StoreOptions;
}  // namespace records

namespace state {

class AppData {
 public:
  static constexpr char PLATFORM[] = "android";
  static constexpr char APP_NAME[] = "Tazu";
  static constexpr char VERSION[] = "1.36";

  // Names of analytics parameters.
  static constexpr char VERSION_KEY[] = "app_version";
  static constexpr char DEVICE_VENDOR_NAME_KEY[] = "Name_of_Device_Manufacturer";
  static constexpr char DEVICE_MODEL_NAME_KEY[] = "DEVICE_MODEL";
  static constexpr char DEVICE_OS_VERSION_KEY[] = "Operating_System_of_Device";
  static constexpr char FIRST_LOGIN_KEY[] = "First Time Flag";
  static constexpr char USER_GENDER_KEY[] = "Gender";
  static constexpr char USER_LOGIN_TYPE[] = "User Login Type";
  static constexpr char PAID_USER_KEY[] = "Paid User Flag";
  static constexpr char TIME_STAMP[] = "Relative time from Launch";

  static constexpr std::chrono::milliseconds NOTIFICATION_DISPLAY_TIME{5000};
  static constexpr std::chrono::milliseconds TOAST_NOTIFICATION_DISPLAY_TIME{1000};
  static constexpr std::chrono::days AchievementImageExpirationTime{10};
  static constexpr int GAMES_UNTIL_PROMPT = 20;
  static constexpr int MAX_EMAIL_MESSAGE_LENGTH = 32500;
  static constexpr bool PREVENT_SCREEN_LOCKING = true;

  static std::string DEVICE_VENDOR_NAME();
  static std::string DEVICE_MODEL_NAME();
  static std::string DEVICE_OS_VERSION();

  // The deployment, from platform::ServerSettings.
  static std::string HOST_GUEST();
  static std::string HOST_FACEBOOK();
  static std::string HOST_GOOGLE();
  static std::string MAINTENANCE_CHECK_LINK();
  static std::string COMPANY_NAME();
  // From TAZUMO_ATTRIBUTION_KEY; empty when that is not set.
  static std::string ATTRIBUTION_DEV_KEY();

  // The data folder followed by `name`, which begins with "/". For a name made from outside text
  // see FileHelper::PathIn.
  static std::string DataPath(std::string_view name);
  static std::string AVATAR_DIRECTORY() { return DataPath("//AvatarDirectory"); }
  static std::string PUZZLE_IMAGE_DIRECTORY() { return DataPath("//LevelImagesF"); }
  static std::string ACHIEVEMENT_IMAGES_DIRECTORY() { return DataPath("//AchievementImagesN"); }
  static std::string LEVEL_SCREEN_PLAYER_DP_DIRECTORY() {
    return DataPath("//LevelScreenPlayerImages");
  }
  static std::string BUNDLE_DIRECTORY_PATH() { return DataPath("/BunldeDirectory"); }
  static std::string CURRENT_LEVEL_SET_PATH() { return DataPath("/LevelSet"); }
  static std::string CURRENT_USER_DATA_PATH() { return DataPath("/UserData"); }
  static std::string EDITORS_CHOICE_PATH() { return DataPath("/EditorData"); }
  static std::string GIFTS_IMAGE() { return DataPath("/all_gifts.png"); }

  // Points the links below at the deployment's help pages. LoadSavePuzzle does this at start-up.
  static void UseDeploymentLinks();
  // Takes over the server's game settings. Only the four share texts survive an empty value.
  static void Apply(const records::GameStuff& stuff);

  static std::string& SUPPORT_URL;
  static std::string& TUTORIAL_URL;
  static std::string& INVITE_URL;
  static std::string& LEGAL_URL;
  static std::string& TnC_URL;
  static std::string& FAQ_URL;
  static std::string& GAME_ICON_URL_FOR_FB_POST;

  static std::string& SHARING_APP;
  static std::string& Share_Subject;
  static std::string& Share_Text;
  static std::string& Share_Url;

  static int& CHALLENGE_COST;
  // Minutes for one life.
  static int& RefillTime;
  static int& FBLoginGems;
  static int& WorldUnlockGems;
  static std::vector<records::StoreOptions>& AVAILABLE_STORE_TABS;
  // Whether a win gives back the life it cost.
  static bool& RetutnLife;

  static bool& CanShowLoginButton;
  static bool& ShowCreateLevelButton;
  static bool& ShowCommunityLevelButton;
  static bool& IsPaidUser;

  static bool& IsNewWorldAvailable;
  static std::string& NewWorldAvailableMessage;
  static std::string& NewWorldAvailableTitle;
  static std::string& GameUpdateUrl;

  static std::string& VideoRewardUnitId;
  static std::string& KettoVideoRewardUnitId;
  static std::string& LocalNotificationTitle;

  // Cleared by the hub once it has reported the player's level.
  static bool& isFirstLogin;
};

}  // namespace state
