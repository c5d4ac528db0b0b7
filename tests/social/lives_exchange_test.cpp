/*
 * Plays the exchange of lives between friends in a running game with its local server, from the
 * ask to the redeemed life. The tests open the slides, tap or call into them, let game time pass
 * and then compare the places that must agree: the count on screen, the journal in syncLife.txt
 * and the count in preferences.txt. A player holds at most 5 lives, so a test that redeems spends
 * some first to make room. The preferences keep the count plus one, so 4 lives are stored as 5.
 */
#include <filesystem>

#include "base/files.h"
#include "engine/ui/button.h"
#include "local_server/data/database.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"
#include "social/friends_test.h"
#include "social/lives/ask_for_life_lists.h"
#include "social/lives/life_redeemer.h"

namespace social {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class LivesExchange : public FriendsTest {
 protected:
  static auto& Panels() { return Canvas().node().Get<puzzle::RetryAndAFHController>(); }

  void OpenSlides() {
    Panels().OpenRetryPanel();
    Panels().OpenAskForHelpPanel();
    game.RunFor(0.6s);
  }

  // A missing file reads as an empty journal, so waiting for empty text works in both cases.
  std::string Journal() const {
    return base::ReadFile(game.DataFolder() + "/syncLife.txt").value_or("");
  }

  // Has a second player answer that many requests, and gives that player's id.
  std::string CollectLives(int count) {
    // With no waiting time between asks, the same friend can be asked again in each round. The
    // server is restarted after the setting changes, before anybody asks.
    game.setup.server_data = R"({"life_ask_hours": 0})";
    game.StopServer();
    game.StartServer();
    // Both values must be read before the switch, because CurrentUser() is the other player
    // afterwards.
    const std::string own_device = game.setup.device_id;
    const std::string own_id = Hub().CurrentUser()->FriendId();
    game.SwitchDevice("fedcba9876543210");
    const std::string giver = Hub().CurrentUser()->FriendId();
    // One round is one ask from the own device and one gift from the other. The half seconds let
    // each message get through before the device changes under it.
    for (int i = 0; i < count; ++i) {
      game.SwitchDevice(own_device);
      Hub().AskLife(giver);
      game.RunFor(0.5s);
      game.SwitchDevice("fedcba9876543210");
      Hub().GiveLife(own_id, true);
      game.RunFor(0.5s);
    }
    // The caller goes on as the first player, with the lives waiting.
    game.SwitchDevice(own_device);
    game.RunFor(1s);
    return giver;
  }
};

TEST_F(LivesExchange, AnAskedFriendIsDisabledAtOnceAndListedLastAfterwards) {
  Hub().FriendStore.GetFriend("sample-ada")->SetFriendName("Wilhelmina");
  OpenSlides();
  // The ten letters of the name are cut to seven and two dots.
  EXPECT_EQ(game.TextOf("AFH_sample-ada"), "Wilhelm..|Ask");
  TapAndWait("AFLButton");
  EXPECT_EQ(game.TextOf("AFH_sample-ada"), "Wilhelm..|Asked");
  EXPECT_EQ(shell::PuzzleState().LifeRequestSend, 1);

  // Opening the slides again builds the list anew, and that moves the asked friend to the end;
  // until then the row stays in place and just changes its label.
  OpenSlides();
  const auto& slide = Canvas().AskForLivesPanel->Get<AskForLifeList>();
  const int last = static_cast<int>(Hub().FriendStore.RealBuddyList().size()) - 1;
  EXPECT_EQ(slide.GetItem(last)->FriendId(), "sample-ada");
  EXPECT_FALSE(slide.CanAskForLife("sample-ada"));
  EXPECT_EQ(slide.GetItem(last + 1), nullptr);
}

TEST_F(LivesExchange, ASecondAskBeforeTheAnswerIsNotSent) {
  OpenSlides();
  int refusals = 0;
  // The subscription is held to the end of the test, or a refusal would go uncounted.
  const auto refused = Hub().OnAskLifeError.Subscribe([&](const std::string&) { ++refusals; });
  auto& slide = Canvas().AskForLivesPanel->Get<AskForLifeList>();
  const FriendPtr ada = Hub().FriendStore.GetFriend("sample-ada");
  slide.AskLife(ada);
  slide.AskLife(ada);
  game.RunFor(1s);
  // No refusal together with one counted request means that the second ask was dropped quietly,
  // not sent and turned down.
  EXPECT_EQ(refusals, 0);
  EXPECT_EQ(shell::PuzzleState().LifeRequestSend, 1);
  EXPECT_FALSE(slide.CanAskForLife("sample-ada"));
}

TEST_F(LivesExchange, AskingSomebodyWhoHasLeftTheStoreLocksNothing) {
  OpenSlides();
  // The row is already on screen when its friend vanishes, so the tap has nobody to ask. It must
  // neither count a request nor leave the panel stuck, which the Close and the next button show.
  Hub().FriendStore.ClearStore();
  TapAndWait("AFLButton");
  EXPECT_EQ(shell::PuzzleState().LifeRequestSend, 0);
  TapAndWait("Close");
  EXPECT_TRUE(game.CanTap("Ask for help"));
}

TEST_F(LivesExchange, ThreeWaitingLivesAreRedeemedOneATap) {
  const std::string row = "RedeemLife_" + CollectLives(3);
  // One life is left, which gives room for all three. The taps bring it to 2, 3 and 4, and the
  // preferences hold 3, 4 and 5.
  SpendLives(4);
  OpenSlides();
  for (int waiting = 3; waiting > 0; --waiting) {
    EXPECT_THAT(game.TextOf(row), HasSubstr("|" + std::to_string(waiting) + "|"));
    game.Tap(engine::FindByName(row)->Child("RedeemButton"));
    const std::string record = "," + std::to_string(5 - waiting) + ",1,Redeem";
    // Stops as soon as the record shows up, so that the check of the preferences sees the disk at
    // that moment and not some time later.
    game.RunUntil([&] { return Journal().find(record) != std::string::npos; });
    // The record tells the server of a life that the disk already holds.
    EXPECT_THAT(base::ReadFile(game.DataFolder() + "/preferences.txt").value_or(""),
                HasSubstr(" lives" + Hub().CurrentUser()->FriendId() + " " +
                          std::to_string(6 - waiting) + "\n"));
    game.RunFor(0.6s);
    EXPECT_EQ(LivesLeft(), 5 - waiting);
  }
  // A row goes away with its last life. The player now has 4 of 5, so the sample friend's life
  // still fits.
  EXPECT_EQ(engine::FindByName(row), nullptr);
  game.RunUntilShown("You have successfully redeemed one life.");

  TapAndWait("RedeemButton");  // The sample friend's.
  EXPECT_TRUE(game.Shows("No lives are waiting."));
}

TEST_F(LivesExchange, NothingIsRedeemedAtFullLives) {
  OpenSlides();
  game.Tap("RedeemButton");
  game.RunUntilShown("You already have maximum lives.");
  // The refused life must still be offered when the slides open again.
  OpenSlides();
  EXPECT_TRUE(game.CanTap("RedeemButton"));
}

// With 4 lives there is room for one more. Two are waiting, so it is the first redemption, still
// under way, that takes the room from the second.
TEST_F(LivesExchange, ASecondTapDoesNotRedeemALifeThatHasNoRoom) {
  SpendLives(1);
  auto& redeemer = LifeRedeemer::Instance();
  EXPECT_TRUE(redeemer.Redeem("sample-bo", 2, LifeRedeemer::Asker::kSlide));
  EXPECT_FALSE(redeemer.Redeem("sample-bo", 2, LifeRedeemer::Asker::kSlide));
  game.RunUntilShown("You already have maximum lives.");
}

// Here 2 lives are left and there is room for three, so the second call can be turned down only
// because the single waiting life is already being fetched.
TEST_F(LivesExchange, ASecondTapDoesNotAskForTheOneLifeAgain) {
  SpendLives(3);
  auto& redeemer = LifeRedeemer::Instance();  // Ada has sent the one life that waits.
  EXPECT_TRUE(redeemer.Redeem("sample-ada", 1, LifeRedeemer::Asker::kSlide));
  EXPECT_FALSE(redeemer.Redeem("sample-ada", 1, LifeRedeemer::Asker::kSlide));
  game.RunFor(1s);
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_FALSE(game.Shows("Something went wrong"));
}

TEST_F(LivesExchange, ALifeArrivesThoughItsScreenHasClosed) {
  SpendLives(2);
  OpenSlides();
  // Raises the click directly, so that the panel closes before the test lets any game time pass
  // and the answer finds its screen gone.
  engine::FindByName("RedeemButton")->Get<ui::Button>().Clicked.Raise();
  Panels().OnAskForHelpClose();
  game.RunFor(0.6s);
  EXPECT_EQ(LivesLeft(), 4);
  EXPECT_THAT(Journal(), HasSubstr("Redeem"));
}

// The server learns of a life claimed in the alerts as it does of one from the slide, and the two
// agree on the count once the journal has gone up.
TEST_F(LivesExchange, AnAlertsLifeIsJournalledAndTheServerAgrees) {
  SpendLives(2);
  TapAndWait("Alerts");
  TapAndWait("ClaimLifeButton");
  EXPECT_EQ(LivesLeft(), 4);
  EXPECT_FALSE(game.CanTap("ClaimLifeButton"));
  // The fields after the time are the new count, the change and the reason: 5 - 2 + 1 gives 4.
  EXPECT_THAT(Journal(), HasSubstr(",4,1,Redeem;"));
  EXPECT_THAT(base::ReadFile(game.DataFolder() + "/preferences.txt").value_or(""),
              HasSubstr(" lives" + Hub().CurrentUser()->FriendId() + " 5\n"));

  // The journal loses its lines once the server has accepted them, so an empty one means that the
  // server's own count can be read.
  game.RunUntil([&] { return Journal().empty(); }, 15s);
  local_server::Database server(fs::path(game.DataFolder()).parent_path() / "server/server.db");
  EXPECT_EQ(server.SelectInt("SELECT synced_lives FROM accounts WHERE node = ?",
                             {Hub().CurrentUser()->FriendId()}),
            4);
}

TEST_F(LivesExchange, ASenderWhoIsNoFriendInheritsNothingOfTheRow) {
  OpenSlides();
  // The list names one sender whom the friend store doesn't know. The row must show no sample
  // friend's name and offer no button to tap.
  Hub().OnGetReceivedLivesFromFriendsSuccess.Raise({{.FriendId = "gone", .ReceivedLives = 2}});
  game.Frame();
  EXPECT_THAT(game.TextOf("RedeemLife_gone"), Not(HasSubstr("Sample")));
  EXPECT_FALSE(game.CanTap("RedeemButton"));
}

// Uses a driver of its own instead of FriendsTest, since that player would be logged in and this
// one must be a guest.
TEST(LivesSlides, ShowAGuestOnlyTheLoginButton) {
  support::GameDriver game;
  game.OpenLevel(0, 8);
  auto& panels = Canvas().node().Get<puzzle::RetryAndAFHController>();
  panels.OpenRetryPanel();
  game.Tap("Ask for help");
  game.RunFor(0.6s);
  EXPECT_TRUE(game.CanTap("Login with Facebook"));
  EXPECT_TRUE(game.Shows("No lives are waiting."));
  EXPECT_FALSE(game.CanTap("AFLButton"));

  game.Tap("Login with Facebook");
  EXPECT_EQ(shell::MenuController::currentMenuState, records::MenuState::LogIn);
  // The login runs on by itself from here; the test ends when the menu can be used again.
  game.RunUntil([&] { return Hub().IsLoggedIn() && game.CanTap("Goals"); });
}

// Adds nothing to FriendsTest but a suite name of its own.
class FavouriteOnPreview : public FriendsTest {};

TEST_F(FavouriteOnPreview, IsAnnouncedAndListed) {
  TapAndWait("My Levels");
  // The favourites are visited once before the level is added, so the last check also shows that a
  // list opened earlier picks up the change.
  TapAndWait("Favourite");
  TapAndWait("By Friends");
  TapAndWait("ButtonPlay");
  EXPECT_NE(engine::FindByName("LevelThumbnail"), nullptr);
  game.Tap(*Canvas().FavouriteButton);
  game.RunUntilShown("Added Puzzle to Favourite.");
  game.Back();
  TapAndWait("Favourite");
  EXPECT_TRUE(game.CanTap("ButtonPlay"));
}

}  // namespace
}  // namespace social
