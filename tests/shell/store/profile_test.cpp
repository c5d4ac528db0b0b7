/*
 * Opens the profile panel for the guest and for a stranger, and checks names, counts and
 * achievement cells. For a stranger the test plays the server: OpenStranger shows a person without
 * an id, then Answer raises the hub's success event with made-up figures. The panel lives on
 * between answers, so cells and icons from one answer affect the next.
 */
#include "base/files.h"
#include "engine/render/image.h"
#include "hub/main_app.h"
#include "shell/canvas/main_activity.h"
#include "shell/launch/reset_manager.h"
#include "shell/shell_test.h"
#include "state/app_data.h"
#include "support/fake_network/fake_http.h"

namespace shell {
namespace {

using records::AchievementInfo;

constexpr char kIcon[] = "http://pictures.example/star.png";

class Profile : public testing::Test {
 protected:
  // Without an id the server is not asked, which leaves the answer to the test.
  void OpenStranger(std::string name) {
    auto person = std::make_shared<records::Friend>(records::Gender{}, std::move(name),
                                                    std::nullopt, "ada@game.example");
    person->Money = "777";
    Canvas().OpenUserProfile(person);
    game.RunFor(0.5s);
  }

  void Answer(const std::vector<AchievementInfo>& achievements) {
    // The UserId repeats the address that OpenStranger gives its person, so the answer fits the
    // profile on screen.
    records::PlayerInfoData info{
        .TotalLevelCleared = 42, .TotalLevelsShared = 9, .UserId = "ada@game.example"};
    for (const AchievementInfo& achievement : achievements) {
      info.UnlockedAchievements.push_back(std::make_shared<AchievementInfo>(achievement));
    }
    hub::Hub().OnGetCurrentUserSuccess.Raise(info);
    game.Frame();
  }

  GameDriver game;
};

TEST_F(Profile, OfAGuestCountsTheLevelsSolvedOnTheDevice) {
  game.UnlockLevels(0, 5);
  game.Tap("Profile");
  game.RunUntilShown("Coming Soon");
  EXPECT_EQ(game.TextOf("ProfileLevel"), "5");
  EXPECT_THAT(game.Texts(), testing::Contains("5/150"));
  EXPECT_EQ(game.TextOf("ProfileGems"), game.TextOf("Gems"));
  EXPECT_EQ(game.TextOf("Levels shared"), "NA");
  EXPECT_EQ(game.TextOf("Challenges accepted"), "NA");

  // The open panel takes up the new sum when the header is assigned again, without being reopened.
  hub::Hub().CurrentUser()->SetMoney(123);
  MainActivity::Instance().AssignCurrentUser("test");
  EXPECT_EQ(game.TextOf("ProfileGems"), "123");
  game.Tap("Back");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST_F(Profile, OfAFriendIsNotOverwrittenByTheHeader) {
  OpenStranger("Fifteen letters");
  EXPECT_EQ(game.TextOf("ProfileName"), "Fifteen letters");
  // This name has 16 characters, one more than the name above that is shown whole. It is cut to 13
  // and two dots, which makes 15 again. Characters are counted, not bytes: three of the letters
  // take two bytes each in UTF-8.
  OpenStranger("Åsa Björk-Müller");
  EXPECT_EQ(game.TextOf("Levels solved"), "-");

  Answer({});
  // This refreshes the header with the player's own data, which must not replace the stranger's
  // name and 777 gems.
  MainActivity::Instance().AssignCurrentUser("test");
  EXPECT_EQ(game.TextOf("ProfileName"), "Åsa Björk-Mül..");
  EXPECT_EQ(game.TextOf("ProfileGems"), "777");
  EXPECT_EQ(game.TextOf("Levels solved"), "42/150");
  EXPECT_EQ(game.TextOf("Levels shared"), "9");
  EXPECT_TRUE(game.Shows("No achievement unlocked yet."));

  // A late error takes the figures of the earlier answer away again.
  hub::Hub().OnGetCurrentUserError.Raise("Timeout");
  game.RunUntilShown("Please Check you internet/wifi connection.");
  EXPECT_EQ(game.TextOf("Levels solved"), "-");
}

TEST_F(Profile, KeepsTheCellsOfAchievementsThatStayUntilALogout) {
  OpenStranger("Ada");
  Answer({{.Title = "One"}, {.Title = "C++"}});
  const engine::Handle<engine::Node> kept = engine::FindByName("UINFO+C++");
  Answer({{.Title = "Three"}, {.Title = "C++"}});
  EXPECT_TRUE(kept);
  // The cell for "C++" survives and keeps its place, and "Three" is added behind it, although the
  // answer names "Three" first. After the logout the cells are new and follow the answer's order.
  EXPECT_EQ(game.TextOf("Achievements"), "C++|Three");

  ResetManager::Instance().ResetOnLogout();
  Answer({{.Title = "Three"}, {.Title = "C++"}});
  EXPECT_FALSE(kept);
  EXPECT_EQ(game.TextOf("Achievements"), "Three|C++");
}

TEST_F(Profile, RetriesAnIconWhileItsCellLastsAndThenKeepsIt) {
  OpenStranger("Ada");
  // Nothing is served yet, so the icon's requests fail.
  support::FakeHttp web;
  Answer({{.Title = "Star", .ImageUrl = kIcon}, {.Title = "No icon"}});
  game.RunFor(3.5s);
  EXPECT_THAT(web.requested, testing::ElementsAre(kIcon, kIcon));
  Answer({{.Title = "No icon"}});
  game.RunFor(7s);
  // The cell is gone, so its retries must have stopped: still two requests after seven more
  // seconds.
  EXPECT_EQ(web.requested.size(), 2);

  web.Serve(kIcon, render::EncodePng(render::Image(2, 2)));
  for (int opening = 0; opening < 2; ++opening) {
    Answer({{.Title = "Star", .ImageUrl = kIcon}});
    game.RunFor(0.5s);
  }
  // Two failures and one success make three; the second opening asks for nothing. The file takes
  // its name from the end of the address.
  EXPECT_EQ(web.requested.size(), 3);
  EXPECT_TRUE(base::FileExists(state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY() + "/star.png"));
}

}  // namespace
}  // namespace shell
