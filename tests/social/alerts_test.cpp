#include "challenges/log/challenge_tracking_ui_manager.h"
#include "local_server/local_server.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/services/links/deep_link.h"
#include "social/alerts/alert_manager.h"
#include "social/friends_test.h"

namespace social {
namespace {

using records::Alert;
using testing::ElementsAre;
using testing::HasSubstr;
using enum records::AlertType;

class Alerts : public FriendsTest {
 protected:
  static bool HasBadge() { return engine::FindByName("AlertBadge") != nullptr; }

  // As the hub hands a reply on.
  void List(const std::vector<Alert>& alerts) {
    Hub().AvailableAlerts.clear();
    for (const Alert& alert : alerts) {
      Hub().AvailableAlerts.push_back(std::make_shared<Alert>(alert));
    }
    Hub().OnGetAlertSuccess.Raise(Hub().AvailableAlerts);
    game.Frame();
  }
};

TEST_F(Alerts, TheBadgeCountsWhatHasNotBeenSeen) {
  EXPECT_EQ(game.TextOf("AlertBadge"), "3");
  TapAndWait("Alerts");
  EXPECT_FALSE(HasBadge());
  EXPECT_EQ(game.analytics.Count("Alert clicked"), 1);
  game.Restart();
  game.RunFor(1s);
  EXPECT_FALSE(HasBadge());

  for (const auto& [count, text] : {std::pair(98, "98"), {99, "99+"}}) {
    List(std::vector(count, Alert{.Type = General, .AlertId = "new"}));
    EXPECT_EQ(game.TextOf("AlertBadge"), text);
  }
}

TEST_F(Alerts, AnEmptyListForgetsWhatWasSeen) {
  TapAndWait("Alerts");
  List({});
  EXPECT_TRUE(game.Shows("You are all caught up."));
  game.Restart();
  game.RunFor(1s);
  EXPECT_EQ(game.TextOf("AlertBadge"), "3");
}

TEST_F(Alerts, GivingALifeSettlesTheRequest) {
  TapAndWait("Alerts");
  EXPECT_THAT(game.TextOf("ask-sample-di"), HasSubstr("DONATE ONE"));
  Hub().OnGiveLifeSuccess.Raise("somebody-else", true);
  TapAndWait("GiveLifeButton");
  EXPECT_FALSE(game.Shows("DONATE ONE"));
  TapAndWait("Request Life");
  TapAndWait("RequestButton");
  EXPECT_TRUE(game.Shows("Asked"));
  TapAndWait("Notifications");
  EXPECT_FALSE(game.Shows("DONATE ONE"));
  EXPECT_TRUE(game.Shows("Redeem 1"));
}

TEST_F(Alerts, PushedLivesAreAddedOnce) {
  TapAndWait("Alerts");
  const auto gift = std::make_shared<Alert>(
      Alert{.Type = ClaimLife, .AlertId = "gift", .FriendId = "sample-bo", .ClaimLifeCounter = 1});
  const auto push = [&] {
    Hub().OnAlertReceived.Raise(gift);
    game.Frame();
  };
  List({});
  push();
  push();
  EXPECT_TRUE(game.Shows("Redeem 2"));

  // A listed alert is the hub's own record, which it raises before it tells.
  List({*AlertManager::OfMenu().GetAlert(0)});
  ++Hub().AvailableAlerts.front()->ClaimLifeCounter;
  push();
  EXPECT_TRUE(game.Shows("Redeem 3"));

  SpendLives(2);
  Hub().OnRedeemLifeSuccess.Raise("sample-bo", 0);
  game.Frame();
  EXPECT_TRUE(game.Shows("Redeem 2"));
  EXPECT_EQ(LivesLeft(), 4);
}

TEST_F(Alerts, AResultIsListedOnceAndLeadsToItsSideOfTheLog) {
  TapAndWait("Alerts");
  List({});
  const auto result = std::make_shared<records::ChallengeInfo>();
  result->PuzzleId = "7";
  result->ResultType = records::ChallengeResultType::GIVEUP;
  result->Challengers.push_back({.FbId = "sample-bo"});
  Hub().OnChallengeResultReceived.Raise(result);
  Hub().OnChallengeResultReceived.Raise(result);
  game.Frame();
  EXPECT_THAT(game.TextOf("sample-bo7"), HasSubstr("Here is the result of your challenge."));
  EXPECT_EQ(AlertManager::OfMenu().GetAlert(1), nullptr);

  TapAndWait("SeeResultButton");
  const auto& log = Canvas().ChallengeTrackingPanel->Get<challenges::ChallengeTrackingUIManager>();
  EXPECT_TRUE(log.LostResultPanel->Active());
  game.Back();
  EXPECT_TRUE(game.CanTap("Alerts"));
}

class Inbox : public FriendsTest {};

TEST_F(Inbox, HoldsFourSampleRowsOnEachTab) {
  shell::MenuButtonController::Instance().OnInbox();
  game.RunFor(0.6s);
  EXPECT_EQ(game.TextOf("Challenge_Request_3"),
            "Name_3|Test Message number - 4|Level - 3|Gems - 150");
  TapAndWait("Lives");
  EXPECT_EQ(game.TextOf("Lives_Request_0"), "Name_0|Level - 0|Gems - 0");
  EXPECT_FALSE(game.Shows("Test Message"));
}

class AdminMessages : public testing::Test {
 protected:
  void Announce(local_server::AdminMessage message) {
    message.heading = "Notice";
    game.server().Announce(message);
    game.RunUntilShown(message.message);
    game.RunFor(0.6s);
  }

  support::GameDriver game;
};

TEST_F(AdminMessages, ABlockingOneSurvivesEverythingAndOpensItsLinkAtEachOk) {
  const std::string link = "https://game.example/update";
  Announce({.message = "Please update.",
            .message_type = "url",
            .url = link,
            .url_type = "OUTGAME",
            .block_game = true});
  game.Back();
  game.TapAt({20, 300});
  shell::DeepLink::Instance().PerformDeepLinkOnUrl("open_store=Gems");
  game.RunFor(1s);
  game.Tap("OK");
  game.Tap("OK");
  EXPECT_TRUE(game.Shows("Please update."));
  EXPECT_THAT(game.links.opened, ElementsAre(link, link));

  Announce({.message = "All is well."});
  game.Tap("OK");
  EXPECT_FALSE(game.Shows("All is well."));
}

TEST_F(AdminMessages, ASecondReplacesTheFirstAndLeavesNothingOnTheStack) {
  Announce({.message = "First."});
  Announce({.message = "Second."});
  game.Back();
  EXPECT_FALSE(game.Shows("Second."));
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST_F(AdminMessages, AnInGameLinkIsFollowedOnceTheBoxHasClosed) {
  Announce({.message = "Lives on sale.",
            .message_type = "URL",
            .url = "open_store=Lives",
            .url_type = "INGAME"});
  game.Tap("OK");
  game.RunUntilShown("Refill full lives");
  EXPECT_FALSE(game.Shows("Lives on sale."));
}

}  // namespace
}  // namespace social
