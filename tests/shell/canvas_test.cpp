/*
 * Plays the menu through a GameDriver, which taps what is on the screen and runs the game on,
 * while Canvas() and Toasts() are called directly for what a tap would not reach. Panels are
 * checked through commonPanelStack, which counts hidden panels too, and texts through what the
 * driver finds shown. Toasts are queued at once but appear only while the game runs, so the tests
 * of toasts either gather them over half a minute or run until one is up. RunUntil returns the
 * time that passed, and the timing tests compare it with the expected wait.
 */
#include "engine/ui/canvas.h"
#include "base/text.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/message_box_controller.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/launch/loading_manager.h"
#include "shell/shell_test.h"
#include "support/game/drawn_text.h"
#include "support/game/screen.h"

namespace shell {
namespace {

using testing::ElementsAre;

// A tap here lands outside the dialogs and closes an open one, as the back action would.
constexpr engine::Vec2 kBesideEveryDialog{30, 360};

NotificationQueueManager& Toasts() { return NotificationQueueManager::Instance(); }

// The toasts of the next half minute.
std::vector<std::string> WatchToasts(GameDriver& game) {
  // Samples the toast 300 times, once every 100 ms, and notes a text when it differs from the
  // sample before. A toast that stays up is thus noted once, and the same text is noted again only
  // after a gap or another toast.
  std::vector<std::string> seen;
  std::string shown;
  for (auto time = 0ms; time < 30s; time += 100ms) {
    game.RunFor(0.1s);
    const std::string now = game.TextOf("Toast");
    if (now != shown && !now.empty()) seen.push_back(now);
    shown = now;
  }
  return seen;
}

// The tap on Gems must lead to the error panel in place of the store, so the stack holds that one
// panel and no Login is offered.
TEST(Gate, OfflineItShowsOneErrorPanelThatATapCloses) {
  GameDriver game({.network = Network::kOffline});
  game.Tap("Gems");
  game.RunUntilShown("Cannot connect to internet.");
  EXPECT_FALSE(Canvas().StorePanel->Active());
  EXPECT_FALSE(game.CanTap("Login"));
  EXPECT_TRUE(ConnectivityHelper::Instance().IfError());
  EXPECT_EQ(Canvas().commonPanelStack.Count(), 1);

  game.TapAt(kBesideEveryDialog);
  EXPECT_FALSE(game.Shows("Cannot connect to internet."));
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

// The menu is there but the login is not finished, as the driver was told not to wait for it. Both
// buttons then ask for the same toast, and the repeat is dropped, so one text is seen and no panel
// opens.
TEST(Gate, WithoutASessionItOnlyToastsOnce) {
  GameDriver game({.wait_for_menu = false});
  game.RunUntil([] { return MenuController::Find() != nullptr; });
  Canvas().OnStoreButton("Gems");
  Canvas().OnUserButton();
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
  EXPECT_THAT(WatchToasts(game),
              ElementsAre("Couldn't establish connection with servers, Please try again later."));
}

// There is no social-network sign-in to lead on to, so a guest is told why and offered no Login
// that would only close the panel.
TEST(Gate, TellsAGuestWhyWithNoLoginThatLeadsNowhere) {
  GameDriver game;
  // A guest has a network, so the first check finds no error. The second one still reports one,
  // because the guest has no social login, and it must do so without opening a panel.
  EXPECT_FALSE(ConnectivityHelper::Instance().IfNetworkError());
  EXPECT_TRUE(ConnectivityHelper::Instance().IfErrorWithoutPrompt());
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());

  for (const char* button : {"Leaderboard", "Community"}) {
    game.Tap(button);
    game.RunUntilShown("Please login with facebook.");
    EXPECT_FALSE(game.CanTap("Login")) << button;
    game.Back();
    game.RunUntil([&] { return !game.Shows("Please login with facebook."); });
    EXPECT_EQ(State(), MenuState::SelectWorld);
  }
  EXPECT_TRUE(hub::Hub().IsLoggedIn());
  EXPECT_EQ(game.analytics.Count("Login_Guest"), 1);
}

TEST(Gate, FollowsTheNetworkAndLetsASocialPlayerThrough) {
  GameDriver game({.network = Network::kSocial});
  EXPECT_FALSE(ConnectivityHelper::Instance().IfError());
  Canvas().FacebookInviteFriend("friend");
  game.Tap("Leaderboard");
  EXPECT_EQ(State(), MenuState::LeaderBoard);
  game.Back();
  EXPECT_EQ(State(), MenuState::SelectWorld);

  // With the network gone, the same button that opened the leaderboard above must now lead to the
  // error panel.
  game.network.SetReachable(false);
  game.RunFor(1s);
  game.Tap("Leaderboard");
  game.RunUntilShown("Cannot connect to internet.");
}

// The store hides the profile but leaves it on the stack. The first back action closes the store
// without showing the profile again, so nothing is visible, yet the stack is empty only after the
// second.
TEST(PanelStack, AHiddenPanelStillCostsABackPress) {
  GameDriver game;
  game.Tap("Profile");
  Canvas().OnStoreButton("Hints");
  EXPECT_FALSE(Canvas().UserInfoPanel->Active());
  game.Back();
  EXPECT_FALSE(Canvas().commonPanelStack.AnyShown());
  game.Back();
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

// World 1 has no story to show. World 0 tells its story after the cinematic, and the restart shows
// that this is remembered beyond the running game.
TEST(PanelStack, TheStoryIsToldOnceAndOnlyForTheFirstWorld) {
  GameDriver game({.network = Network::kOffline, .seasoned = false});
  Canvas().DisplayStoryPopUp(1);
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
  Buttons().PlayCinematic(0);
  game.RunUntil([] { return !Canvas().IsCinematicPlaying; });
  game.Tap("Let's go!");
  game.Restart();
  Canvas().DisplayStoryPopUp(0);
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

// B replaces A in the same panel, and A's callback is never run. "No" then answers B, the back
// action drops C without an answer, and "Yes" answers D, which gives "B-D+".
TEST(ConfirmDialog, AnswersOnlyTheLatestQuestionAndNotOnBack) {
  GameDriver game({.network = Network::kOffline});
  std::string answers;
  const auto ask = [&](std::string question) {
    // The question is captured by value, as the callback runs after `ask` has returned.
    Canvas().ConfirmDialog().ShowCustomMessage(
        "Well?", question, [&, question](bool yes) { answers += question + (yes ? "+" : "-"); });
  };
  ask("A");
  ask("B");
  EXPECT_EQ(Canvas().commonPanelStack.Count(), 1);
  game.Tap("No");
  ask("C");
  game.Back();
  ask("D");
  game.Tap("Yes");
  EXPECT_EQ(answers, "B-D+");
  // Once the dialogs are answered, the game must run at its normal speed.
  EXPECT_EQ(engine::TimeScale(), 1);

  // This type shows its own content and ignores the message passed in, so neither the text nor a
  // Yes button may appear.
  Canvas().ConfirmDialog().ShowCustomMessage("Out Of Lives!", "Unseen", nullptr,
                                             QuitManager::QuitPopupType::OutOfLife);
  game.RunUntilShown("Free Life");
  EXPECT_FALSE(game.Shows("Unseen"));
  EXPECT_FALSE(game.CanTap("Yes"));
}

TEST(ConfirmDialog, EndsACinematicThatWouldHideIt) {
  GameDriver game({.network = Network::kOffline, .seasoned = false});
  Buttons().PlayCinematic(0);
  Canvas().ConfirmDialog().ShowCustomMessage("Well?", "Really?", nullptr);
  game.Tap("No");
  // A cinematic that the dialog cut short leaves its preference at 0.
  EXPECT_EQ(Preferences().GetInt("Cinematic_0"), 0);
}

// The second A is dropped because the first is still queued. P overtakes B and C but not A, which
// keeps its place at the front, and the code TIMEOUT is turned into a sentence for the player.
TEST(Toasts, KeepTheirOrderButForPriorityAndDropRepeats) {
  GameDriver game({.network = Network::kOffline});
  for (const char* text : {"A", "B", "C", "A"}) Toasts().AddMessageToQueue(text);
  Toasts().AddMessageToQueue("P", true);
  Toasts().DisplayDefaultErrorMessage("TIMEOUT");
  Toasts().DisplayDefaultErrorMessage("");
  EXPECT_THAT(WatchToasts(game),
              ElementsAre("A", "P", "B", "C", "Please Check you internet/wifi connection.",
                          "Something went wrong :("));
}

TEST(Toasts, StandASecondApartAndLetTouchesThrough) {
  GameDriver game({.network = Network::kOffline});
  const engine::Node& box = *Canvas().NotificationPanel;
  Toasts().AddMessageToQueue("A");
  Toasts().AddMessageToQueue("B");
  game.Frame();
  EXPECT_TRUE(game.CanTap("Settings"));
  game.RunUntil([&] { return !box.Active(); });
  // Measures the gap from the moment A goes until B comes, which must be one second within 0.05.
  EXPECT_NEAR(game.RunUntil([&] { return box.Active(); }).count(), 1, 0.05);

  // One that takes over after a clear gets its whole time.
  game.RunFor(1s);
  // B has been up for a second when the queue is cleared. If C took over B's running time, it
  // would vanish about a second too early.
  Toasts().ClearMessageQueue();
  Toasts().AddMessageToQueue("C");
  EXPECT_NEAR(game.RunUntil([&] { return !box.Active(); }).count(),
              Canvas().MessageBox().DisplayTime.count(), 0.05);
}

TEST(Toasts, KeepOffTheButtonsAndTitlesAsTheScreenChanges) {
  GameDriver game({.network = Network::kSocial});
  const auto hides_a_button = [&] {
    // The same text is used on every screen, and a repeat of a queued text would be dropped, so
    // the queue is emptied first.
    Toasts().ClearMessageQueue();
    Toasts().AddMessageToQueue("You do not have sufficient gems. Please buy gems and try again.");
    game.RunUntilShown("You do not have sufficient gems");
    game.RunFor(0.6s);
    const ui::Area toast = ui::ScreenArea(Canvas().NotificationPanel->Child("Toast"));
    const bool over_a_title =
        std::ranges::any_of(engine::FindComponents<ui::Label>(), [&](const ui::Label* label) {
          // A title that is not visible is skipped, but one that is partly visible is tested with
          // its whole area.
          return label->node().name == "Title" && !ui::VisibleArea(*label).Empty() &&
                 !ui::ScreenArea(*label).Intersection(toast).Empty();
        });
    return over_a_title ||
           std::ranges::any_of(engine::FindComponents<ui::Control>(), [&](const auto* button) {
             // A control without a tap point is passed over. For the others only that point has to
             // stay free, so a toast may still cover the edge of a button.
             const auto point = support::TapPoint(*button);
             return point && toast.Contains(*point);
           });
  };
  EXPECT_FALSE(hides_a_button());
  for (const char* screen : {"Community", "Challenges", "Leaderboard", "Lives", "Settings"}) {
    game.Tap(screen);
    EXPECT_FALSE(hides_a_button()) << screen;
    game.Back();
  }
  // A card as tall as the screen, whose title stands at the top.
  game.OpenLevel(0, 8);
  auto& panels = Canvas().node().Get<puzzle::RetryAndAFHController>();
  panels.OpenRetryPanel();
  panels.OpenAskForHelpPanel();
  EXPECT_FALSE(hides_a_button()) << "Ask for help";
}

TEST(Toasts, KeepOffTheLineThatConfirmsAPurchase) {
  GameDriver game;
  Canvas().OnStoreButton("Lives");
  game.RunUntilShown("of 5 lives");
  Toasts().AddMessageToQueue("You do not have sufficient gems. Please buy gems and try again.");
  game.RunUntilShown("You do not have sufficient gems");
  game.RunFor(0.6s);
  const ui::Area toast = ui::ScreenArea(Canvas().NotificationPanel->Child("Toast"));
  // The count keeps the test from passing when no such line is found, in which case the loop would
  // check nothing.
  int lines = 0;
  for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
    if (!label->Text().ends_with("of 5 lives")) continue;
    ++lines;
    EXPECT_TRUE(ui::VisibleArea(*label).Intersection(toast).Empty()) << label->Text();
  }
  EXPECT_EQ(lines, 1);
}

// A description scrolled out of view has no visible area to overlap, so only the visible part of
// each one must stay clear of the toast.
TEST(Toasts, KeepOffTheDescriptionsInAList) {
  GameDriver game({.network = Network::kSocial});
  game.Tap("Goals");
  for (const char* tab : {"Daily Challenges", "Achievements"}) {
    game.Tap(tab);
    Toasts().ClearMessageQueue();
    Toasts().AddMessageToQueue("You do not have sufficient gems. Please buy gems and try again.");
    game.RunUntilShown("You do not have sufficient gems");
    game.RunFor(0.6s);
    const ui::Area toast = ui::ScreenArea(Canvas().NotificationPanel->Child("Toast"));
    for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
      if (label->node().name != "Description") continue;
      EXPECT_TRUE(ui::VisibleArea(*label).Intersection(toast).Empty())
          << tab << ": " << label->Text();
    }
  }
}

// Three calls give one toast: the stranger is not in the friend store, and going offline is not
// announced. The name of 31 letters is cut to 30 and set apart in isolate marks before " is
// online." is added.
TEST(Toasts, TellOfAFriendsComingOnceAndOfNoStranger) {
  GameDriver game({.network = Network::kOffline});
  hub::Hub().FriendStore.AddFriend(std::make_shared<records::Friend>(
      records::Gender::Unknown, std::string(31, 'x'), "x", "x@game.example"));
  using enum records::AdminMsgData::MessageType;
  Toasts().DisplayUserOnlineMessage({.FbId = "stranger@game.example", .MsgTypeEnum = USER_ONLINE});
  Toasts().DisplayUserOnlineMessage({.FbId = "x@game.example", .MsgTypeEnum = USER_ONLINE});
  Toasts().DisplayUserOnlineMessage({.FbId = "x@game.example", .MsgTypeEnum = USER_OFFLINE});
  EXPECT_THAT(WatchToasts(game), ElementsAre(base::Isolated(std::string(30, 'x')) + " is online."));
}

// A toast is a sentence of the game's, and reads from the left whoever it names: the game's own,
// with the name set apart, and one that a server wrote with the name in plain.
TEST(Toasts, ReadFromTheLeftWhateverNameTheyBeginWith) {
  GameDriver game({.network = Network::kOffline});
  hub::Hub().FriendStore.AddFriend(std::make_shared<records::Friend>(
      records::Gender::Unknown, "דוד Dan", "d", "d@game.example"));
  Toasts().DisplayUserOnlineMessage(
      {.FbId = "d@game.example", .MsgTypeEnum = records::AdminMsgData::MessageType::USER_ONLINE});
  // This sentence has no marks around the name, so its direction cannot be taken from its first
  // letter, which is Arabic.
  Toasts().AddMessageToQueue("محمد علي sent you a life.");
  const std::vector<std::string> shown = WatchToasts(game);
  ASSERT_EQ(shown.size(), 2u);
  // Alone, the name reads from the right: its Latin word stands on the left of its Hebrew one.
  EXPECT_TRUE(support::DrawnInOrder(shown[0], {"Dan", "דוד", "is online."}));
  EXPECT_TRUE(support::DrawnInOrder(shown[1], {"علي", "محمد", "sent you a life."}));
}

// The box outlasts ten seconds without an answer. "No" runs the callback but leaves the box open,
// and only the tap beside it closes it. `answer` starts without a value, so finding false there
// proves that the callback ran.
TEST(MessageBox, WithAQuestionItWaitsForTheBackAction) {
  using Box = MessageBoxController;
  GameDriver game({.network = Network::kOffline});
  std::optional<bool> answer;
  Canvas().MessageBox().OpenMessageBox(Box::MessageBoxAlertType::Warning, "", "Sure?",
                                       Box::MessageType::YesNo, [&](bool yes) { answer = yes; });
  game.RunFor(10s);
  game.Tap("No");
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(game.Shows("Sure?"));
  game.TapAt(kBesideEveryDialog);
  EXPECT_FALSE(game.Shows("Sure?"));
}

// Two calls to EnableLoading are undone by a single DisableLoading, so callers cannot nest them.
// Touches are blocked only after the call with true.
TEST(Spinner, BlocksTouchesOnlyWhenAskedAndKeepsNoCount) {
  GameDriver game({.network = Network::kOffline});
  auto& spinner = LoadingManager::Instance();
  spinner.EnableLoading();
  game.Frame();
  EXPECT_TRUE(game.CanTap("Settings"));
  spinner.EnableLoading(true);
  game.Frame();
  EXPECT_FALSE(game.CanTap("Settings"));
  spinner.DisableLoading();
  game.Frame();
  EXPECT_TRUE(game.CanTap("Settings"));
  EXPECT_FALSE(spinner.LoadingImage->Active());
}

}  // namespace
}  // namespace shell
