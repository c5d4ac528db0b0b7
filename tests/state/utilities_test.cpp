/*
 * Checks the small helpers around the game: time texts, login types, text handling, the network
 * flag, timers, the stored referrer, downloads, the image picker and the rating prompt. Time comes
 * from the manual clock of StateTest, so a test moves it with clock.Advance, and work tied to
 * frames runs when a test calls stage.Step. Only the timer test also waits in real time, because
 * its ticks arrive on another thread.
 */
#include <semaphore>
#include <thread>

#include "engine/scene/find.h"
#include "engine/scene/stage.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"
#include "state/device/image_helper.h"
#include "state/device/image_picker.h"
#include "state/device/install_referrer.h"
#include "state/state_test.h"
#include "state/util/app_rater.h"
#include "state/util/gui_helper.h"
#include "state/util/time_parser.h"
#include "state/util/timer_ex.h"
#include "state/util/util.h"
#include "support/fake_network/fake_http.h"
#include "support/fake_network/fake_services.h"

namespace state {
namespace {

using namespace std::chrono_literals;
using records::Jid;
using records::LoginType;
using Utilities = StateTest;

// Evaluated at compile time, so MakeRect has to stay constexpr. The top is a share of the height:
// 0.25 * 100 = 25, where the width would give 50.
static_assert(GUIHelper{200, 100}.MakeRect(0.5f, 0.25f, 1, 1).top == 25);

TEST_F(Utilities, TimesReadAsAPlayerWouldSayThem) {
  // Ages are taken back from Friday 19 June 2026, noon. A time in the future counts as 0 seconds,
  // 13 hours back is Thursday 11 PM, and 365 days back is the same date in 2025.
  const std::pair<base::Milliseconds, std::string> ages[] = {
      {-1h, "0 sec ago"},      {90s, "90 sec ago"},   {65min, "65 mins ago"},
      {3h, "3 hours ago"},     {13h, "Thu 11:00 PM"}, {7 * 24h, "12 Jun 12:00 PM"},
      {365 * 24h, "6/19/2025"}};
  for (const auto& [age, text] : ages) {
    EXPECT_EQ(TimeParser::GetTimeInFormat(base::ToLocal(base::Now() - age)), text);
  }
}

TEST_F(Utilities, SecondsCountFromYearOneAndOutOfRangeIsTheMinimum) {
  EXPECT_EQ(TimeParser::GetLastTimeFromSeconds(TimeParser::getCurrentTime() / 1000),
            base::ToLocal(base::Now()));
  // The last second of year 9999. One more, as in the list below, is already out of range, and the
  // largest 64-bit number checks that scaling it up does not overflow into a valid date.
  EXPECT_EQ(TimeParser::GetLastTimeFromSeconds("315537897599").year, 9999);
  for (const char* text : {"", "soon", "-1", "315537897600", "9223372036854775807"}) {
    EXPECT_EQ(TimeParser::GetLastTimeFromSeconds(text), base::LocalTime{}) << text;
  }
}

TEST_F(Utilities, TheLoginTypeFollowsTheDomainOrElseTheStoredAccounts) {
  EXPECT_TRUE(Util::IsFacebookUser(Jid("fb_1@game.example")));
  EXPECT_TRUE(Util::IsGuestUser("a@guest.game.example"));
  EXPECT_EQ(Util::GetLoginType(Jid("a@google.game.example")), LoginType::GOOGLE);
  EXPECT_EQ(Util::GetLoginType(std::nullopt), LoginType::GUEST);
  AppSettings::GoogleAccountId.Set("1");
  EXPECT_EQ(Util::GetLoginType(std::nullopt), LoginType::GOOGLE);
  // The Google id is still stored at this point, so the next check shows that Facebook goes first
  // when both are there.
  AppSettings::FacebookAccountId.Set("2");
  EXPECT_EQ(Util::GetLoginType(std::nullopt), LoginType::FACEBOOK);
}

TEST_F(Utilities, TextsAreTakenApart) {
  EXPECT_EQ(JidTOidConvertor::getIdFromJabberId(Jid("fb_17@host")), "17");
  EXPECT_EQ(JidTOidConvertor::getIdFromNode("FB_17"), "FB_17");
  EXPECT_EQ(Util::ExtractFileName("http://host/a/b.png"), "b.png");
  EXPECT_EQ(Util::ExtractFileName("folder/"), "");
  // A plain plus means a space while %2B means a plus, so pluses have to be replaced before the
  // escapes are decoded, or both would end up as spaces.
  EXPECT_EQ(Util::DecodeUrl("a+b%2Bc%2F"), "a b+c/");
  EXPECT_EQ(NumberFormatter::FormatNumber("12500"), "12,500");
  EXPECT_EQ(NumberFormatter::FormatNumber("12.5"), "12.5");
}

TEST_F(Utilities, TheNetworkFlagAsksOnceAndThenWaitsToBeTold) {
  support::FakeReachability network(false);
  EXPECT_FALSE(DeviceNetworkInformation::IsNetworkAvailable());
  network.SetReachable(true);
  // Still false although the network is back, because the first answer is kept until
  // SetIsNetworkAvailable replaces it.
  EXPECT_FALSE(DeviceNetworkInformation::IsNetworkAvailable());
  DeviceNetworkInformation::SetIsNetworkAvailable(Util::IsNetworkAvailable());
  EXPECT_TRUE(DeviceNetworkInformation::IsNetworkAvailable());
}

TEST_F(Utilities, ATimerTicksOnItsOwnThreadAndCanBeStoppedFromATick) {
  constexpr auto kLongEnough = 20s;
  constexpr auto kGlance = 30ms;
  // Declared before the timer, like ticks, so both outlive it and the handler that uses them.
  std::counting_semaphore<> ticked(0);
  int ticks = 0;
  TimerEx timer(1h);
  const auto listening = timer.Elapsed.Subscribe([&, test_thread = std::this_thread::get_id()] {
    EXPECT_NE(std::this_thread::get_id(), test_thread);
    if (++ticks == 2) timer.Stop();
    // Released last, so once the test has seen the second tick, Stop has already run.
    ticked.release();
  });

  timer.Start();
  clock.Advance(50min);
  // Restarted at minute 50, the timer is next due at minute 110. Without this it would have ticked
  // at 60, before the check at minute 100.
  timer.ReStart();
  clock.Advance(50min);
  EXPECT_FALSE(ticked.try_acquire_for(kGlance));
  // Minute 110 brings the first tick and minute 170 the second, which stops the timer from inside
  // its own handler.
  for (const auto step : {10min, 60min}) {
    clock.Advance(step);
    ASSERT_TRUE(ticked.try_acquire_for(kLongEnough));
  }
  EXPECT_FALSE(timer.IsStarted());
  clock.Advance(2h);
  EXPECT_FALSE(ticked.try_acquire_for(kGlance));
}

TEST_F(Utilities, ReferrerWritesFromAnyThreadAreStoredOneAFrame) {
  engine::Stage stage;
  auto& storage = install_referrer::LocalStorage::Instance();
  EXPECT_EQ(&install_referrer::LocalStorage::Instance(), &storage);
  std::thread([&] {
    storage.SetStoredReferrer("friend");
    storage.SetIsServerNotified(true);
  }).join();
  // The thread has been joined, so both writes were made, yet nothing is visible until a frame
  // runs.
  EXPECT_EQ(storage.StoredReferrer(), "");
  stage.Step(0s);
  EXPECT_EQ(storage.StoredReferrer(), "friend");
  // The first frame stores only the first write; the second has to wait its turn.
  EXPECT_FALSE(storage.IsServerNotified());
  stage.Step(0s);
  stage.Step(0s);
  EXPECT_TRUE(storage.IsServerNotified());
}

TEST_F(Utilities, AFailedDownloadLeavesTheGiftPictureAsItWas) {
  support::FakeHttp web;
  web.Serve("http://host/gifts.png", "picture");
  engine::Stage stage;
  auto& owner = engine::KeptRoot().Add<engine::Component>();
  // The first link stores the picture. The second is not served, and the file must still hold what
  // the first one brought.
  for (const char* link : {"http://host/gifts.png", "http://host/missing.png"}) {
    ImageHelper::DownloadImage(owner, link);
    stage.Step(0s);
    EXPECT_EQ(game.Read("all_gifts.png"), "picture");
  }
}

TEST_F(Utilities, ThePickerIsMadeOnlyWhenNeeded) {
  VonskImagePicker picker;
  picker.SetMediaType(VonskImagePicker::ImagePickerMediaType::kVideo);
  // Setting the media type does not make a picker, so there is no path at all. Setting a listener
  // does, and from then on there is a path value.
  EXPECT_EQ(picker.GetImagePath(), std::nullopt);
  picker.SetListener("Profile");
  EXPECT_EQ(picker.GetImagePath(), "");
}

TEST_F(Utilities, ARatingIsDueAfterTwentyGamesUntilItIsGiven) {
  AppSettings::GameCount.Set(19);
  EXPECT_FALSE(AppRater::onAppLaunched());
  AppRater::IncrementGameCount();
  EXPECT_TRUE(AppRater::onAppLaunched());
  // The count stays at 20 or more, so it is the rating itself that ends the prompt.
  AppRater::rateOurApp();
  EXPECT_FALSE(AppRater::onAppLaunched());
}

}  // namespace
}  // namespace state
