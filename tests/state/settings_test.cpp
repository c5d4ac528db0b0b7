/*
 * Checks that settings, server-supplied values and deployment addresses hold the right values
 * before and after a relaunch. Each test changes something through AppSettings or AppData, calls
 * game.Restart, and then reads again. Reading through Preferences instead shows the stored key and
 * form, which existing saves depend on.
 */
#include "platform/server_settings.h"
#include "records/game_stuff.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/state_test.h"

namespace state {
namespace {

using records::StoreOptions;
using Settings = StateTest;

TEST_F(Settings, AreStoredUnderTheirKeysInTheirForms) {
  EXPECT_TRUE(AppSettings::PushNotificationOn.Get());
  EXPECT_EQ(AppSettings::CurrentLevelHashKey.Get(), "default");
  AppSettings::PushNotificationOn.Set(false);
  AppSettings::CurrentLevelHashKey.Set("");
  AppSettings::FirstLoggedInTime.Set("20260619T12:00:00");
  AppSettings::IsGameRequestSoundEnabled.Set(false);
  AppSettings::SetAvatarTime("123");
  game.Restart();

  // A bool is stored as an int. The fallback of -1 tells a stored false from a key that was never
  // written.
  EXPECT_EQ(Preferences().GetInt("ToastSetting", -1), 0);
  EXPECT_FALSE(AppSettings::PushNotificationOn.Get());
  EXPECT_EQ(AppSettings::CurrentLevelHashKey.Get(), "default");
  EXPECT_EQ(Preferences().GetString("FirstLoggedInTime1.36"), "20260619T12:00:00");
  // Set above as IsGameRequestSoundEnabled and read here by another name; the two are expected to
  // agree.
  EXPECT_FALSE(AppSettings::IsPlayerNotificationActivityEnabled.Get());
  EXPECT_FLOAT_EQ(Preferences().GetFloat("123_Timer"), 46194.5f);
  // An id without a stored time gives 0, although 123 has one.
  EXPECT_EQ(AppSettings::GetAvatarTime("124"), 0);
}

TEST_F(Settings, SigningOutClearsTheCredentials) {
  AppSettings::FacebookAccountId.Set("17");
  AppSettings::FacebookAccessToken.Set("first-token");
  AppSettings::clearFbLoginCredentials();
  game.Restart();
  EXPECT_EQ(AppSettings::FacebookAccountId.Get() + AppSettings::FacebookAccessToken.Get(), "");
}

TEST_F(Settings, TheServersReplyReplacesTheDefaultsUntilTheNextLaunch) {
  AppData::Apply({.ShareSubject = "Look", .RefillTime = 5, .ReturnLifeOnWin = true});
  EXPECT_EQ(AppData::Share_Subject, "Look");
  // The reply names no share text and the usual one stays, whereas the cost and the store tabs,
  // also left out, become 0 and empty.
  EXPECT_EQ(AppData::Share_Text, "Play this awesome game. Get it at:");
  EXPECT_EQ(AppData::RefillTime, 5);
  EXPECT_TRUE(AppData::RetutnLife);
  EXPECT_EQ(AppData::CHALLENGE_COST, 0);
  EXPECT_THAT(AppData::AVAILABLE_STORE_TABS, IsEmpty());

  game.Restart();
  // Nothing of the reply survives the restart: RefillTime goes from 5 back to 20 and the cost from
  // 0 to 10.
  EXPECT_THAT((std::array{AppData::CHALLENGE_COST, AppData::RefillTime, AppData::FBLoginGems,
                          AppData::WorldUnlockGems}),
              ElementsAre(10, 20, 10, 15));
  EXPECT_THAT(AppData::AVAILABLE_STORE_TABS,
              ElementsAre(StoreOptions::Lives, StoreOptions::Hints, StoreOptions::Gems));
  EXPECT_FALSE(AppData::RetutnLife);
}

TEST_F(Settings, HostsAndLinksFollowTheDeployment) {
  platform::ServerSettings deployment{.domain = "play.test", .help_url = "http://play.test/help/"};
  // Must be in place before the restart, after which the addresses are expected to follow it.
  // FAQ_URL is help_url with faq added, so help_url needs its closing slash.
  const base::Provided provided(deployment);
  game.Restart();
  EXPECT_EQ(AppData::HOST_GUEST(), "guest.play.test");
  EXPECT_EQ(AppData::FAQ_URL, "http://play.test/help/faq");
  EXPECT_EQ(AppData::AVATAR_DIRECTORY(), game.Folder() + "//AvatarDirectory");
}

}  // namespace
}  // namespace state
