#include "art/ui/widgets.h"
#include "base/received_text.h"
#include "base/text.h"
#include "challenges/log/challenge_tracking_ui_manager.h"
#include "engine/render/frame/shaping.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "local_server/local_server.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/screen/button_game_play.h"
#include "scenes/social/social_screens.h"
#include "session/vcard_manager.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/services/links/deep_link.h"
#include "shell/widgets/friend_picture.h"
#include "social/alerts/alert_callback.h"
#include "social/alerts/alert_manager.h"
#include "social/friends_test.h"
#include "social/lives/life_rows.h"
#include "support/game/drawn_text.h"
#include "support/player/player.h"

namespace social {
namespace {

using records::Alert;
using testing::ElementsAre;
using testing::HasSubstr;
using enum records::AlertType;

class Alerts : public FriendsTest {
 protected:
  explicit Alerts(std::string server_data = "") : FriendsTest(std::move(server_data)) {}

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

TEST_F(Alerts, ARequestCanBeTurnedDownButNotFromAnEmptyRow) {
  TapAndWait("Alerts");
  engine::Node& row = art::Canvas(engine::SceneRoot(), "Over", 50)
                          .node()
                          .Instantiate({"Row", scenes::BuildRequestedLifeRow});
  row.Get<RequestedLifeFriendCallback>().ScrollCellIndex(0);
  game.Frame();
  EXPECT_EQ(game.TextOf("Requested_Life_0"), "Cancel");
  TapAndWait("CancelRequestButton");
  EXPECT_TRUE(game.Shows("DONATE ONE"));

  std::vector<bool> answers;
  const auto listening = Hub().OnGiveLifeSuccess.Subscribe(
      [&](const std::string&, bool accepted) { answers.push_back(accepted); });
  int refusals = 0;
  const auto refused = Hub().OnGiveLifeError.Subscribe([&](const std::string&) { ++refusals; });
  // A second tap before the answer is not sent, since the server would refuse it.
  AlertManager::OfMenu().OnCancelRequest("sample-di");
  AlertManager::OfMenu().OnCancelRequest("sample-di");
  game.RunUntil([&] { return !game.Shows("DONATE ONE"); });
  game.RunFor(0.5s);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(refusals, 0);
}

// A sender whom no friend list named, as when it was too large to read, is known by the name that
// the alert's sentence sets apart and by the picture of the card that the id leads to, but has no
// profile to open. An id that is no player's address leads to no card.
TEST_F(Alerts, ASenderThatNoListNamedShowsTheNameOfItsSentenceAndThePictureOfItsCard) {
  TapAndWait("Alerts");
  Hub().FriendStore.ClearStore();
  std::vector<std::string> cards;
  const auto asking = session::VCardManager::OnGetVCard.Subscribe(
      [&](const records::VCardGetData& card) { cards.push_back(card.UserId); });
  List({{.Type = GiveLife,
         .AlertId = "asks",
         .FriendId = "sample-bo",
         .Message = base::Isolated("Bruno") + " asks you for a life."},
        {.Type = ClaimLife,
         .AlertId = "odd",
         .FriendId = "sample-cy@elsewhere.example/x",
         .Message = "Somebody sent you a life.",
         .ClaimLifeCounter = 1}});
  const auto row = [](const char* id) -> AlertCallback& {
    return engine::FindByName(id)->Get<AlertCallback>();
  };
  const auto picture = [&](const char* id) {
    return row(id).UserDP->node().Get<ui::Image>().sprite.texture;
  };
  EXPECT_EQ(row("asks").UserName->Text(), "Bruno");
  EXPECT_EQ(row("odd").UserName->Text(), "");
  game.RunUntil([&] { return picture("asks") != Canvas().DefaultUserDPSprite; });
  game.RunFor(2s);
  EXPECT_EQ(picture("odd"), Canvas().DefaultUserDPSprite);
  EXPECT_THAT(cards, ElementsAre("sample-bo@game.example"));
  TapAndWait("UserDP");
  EXPECT_FALSE(Canvas().UserInfoPanel->Active());
}

// The alerts are open and empty, and Ann, a friend who may be asked again at once, is online.
class PushedAlerts : public FriendsTest {
 protected:
  PushedAlerts() : FriendsTest(R"({"life_ask_hours": 0})") {
    game.Restart();  // To learn of her.
    game.RunFor(1s);
    me = Hub().CurrentUser()->FriendId();
    TapAndWait("Alerts");
    Hub().OnGetAlertSuccess.Raise({});
  }

  // Any answer of the server comes behind what it has pushed.
  void AwaitPushes() {
    Hub().GetChallengeLogCount();
    game.RunFor(0.2s);
  }

  void GetALifeFromAnn() {
    using local_server::J;
    Hub().AskLife("ann");
    AwaitPushes();
    ASSERT_EQ(ann.Ask(&J::GiveLife, &J::OnGiveLifeSuccess, &J::OnGiveLifeError, me, true).error,
              "");
    AwaitPushes();
  }

  local_server::Player ann{game.server(), "ann"};
  std::string me;
};

TEST_F(PushedAlerts, LivesAreAddedOnceToAPushedAlertAndToAListedOne) {
  GetALifeFromAnn();
  GetALifeFromAnn();
  EXPECT_THAT(game.TextOf("gift-ann"), HasSubstr("Redeem 2"));

  AlertManager::OfMenu().GetAlertList();
  GetALifeFromAnn();
  EXPECT_THAT(game.TextOf("gift-ann"), HasSubstr("Redeem 3"));

  SpendLives(2);
  Hub().OnRedeemLifeSuccess.Raise("ann", 0);  // A reply without a count.
  game.Frame();
  EXPECT_THAT(game.TextOf("gift-ann"), HasSubstr("Redeem 2"));
  EXPECT_EQ(LivesLeft(), 4);
}

TEST_F(PushedAlerts, AResultIsListedOnceAndLeadsToItsSideOfTheLog) {
  const std::string level = ann.Levels("TOPRATED")->at(0)->PuzzleId;
  Hub().SendChallenge("ann", level, 1);
  AwaitPushes();
  ASSERT_EQ(ann.Report({me, level, records::CompletedChallenge::Type::GiveUp}), "");
  AwaitPushes();
  const auto again = std::make_shared<records::ChallengeInfo>();
  again->PuzzleId = level;
  again->Challengers.push_back({.FbId = "ann"});
  Hub().OnChallengeResultReceived.Raise(again);
  EXPECT_THAT(game.TextOf("ann" + level), HasSubstr("Here is the result of your challenge."));
  EXPECT_EQ(AlertManager::OfMenu().GetAlert(1), nullptr);

  TapAndWait("SeeResultButton");
  const auto& log = Canvas().ChallengeTrackingPanel->Get<challenges::ChallengeTrackingUIManager>();
  EXPECT_TRUE(log.LostResultPanel->Active());
  game.Back();
  EXPECT_TRUE(game.CanTap("Alerts"));
}

// The text of the label that shows `piece`, or "".
std::string LabelShowing(std::string_view piece) {
  for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
    if (base::Contains(label->Text(), piece)) return label->Text();
  }
  return "";
}

// A friend whose name reads from the right, and who asks for a life.
class AlertsFromRightToLeft : public Alerts {
 protected:
  AlertsFromRightToLeft() : Alerts(R"({"samples": [{"node": "sample-di", "name": "דוד Dan"}]})") {}
};

// An alert is a sentence of the game's, and reads from the left whoever it names: as the game's own
// server writes it, with the name set apart, and as one writes it that puts the name in plain.
TEST_F(AlertsFromRightToLeft, ReadFromTheLeftWhoeverTheyName) {
  TapAndWait("Alerts");
  // Alone, the name reads from the right: its Latin word stands on the left of its Hebrew one.
  EXPECT_TRUE(support::DrawnInOrder(LabelShowing("asks you for a life."),
                                    {"Dan", "דוד", "asks you for a life."}));

  List({{.Type = ClaimLife,
         .AlertId = "plain",
         .FriendId = "sample-di",
         .Message = "محمد علي sent you a life."}});
  EXPECT_TRUE(
      support::DrawnInOrder(LabelShowing("sent you a life."), {"علي", "محمد", "sent you a life."}));
}

// Friends whose names no screen could show, one asking for a life and one sending one, as the
// local server tells of them: by the list when Alerts opens, and in its own sentences.
std::string HugeNamesPatch(const std::string& asker, const std::string& giver) {
  return R"({"samples": [{"node": "sample-di", "name": ")" + asker +
         R"("}, {"node": "sample-ada", "name": ")" + giver +
         R"("}], "greeting": {"life_asked_by": "sample-di", "life_from": "sample-ada",
         "challenge_from": ""}})";
}

// Every row keeps its sentence's own words after a name of a megabyte, or of 200,000 words, and
// the screen lays out a few hundred characters for them whichever way it is scrolled.
TEST(AlertsOfHugeNames, OpenAndScrollWithTheirOwnWordsSeen) {
  std::string words;
  for (int i = 0; i < 200'000; ++i) words += "word ";
  const std::string megabyte(1'000'000, 'b');
  for (const auto& [asker, giver] : {std::pair(megabyte, words), std::pair(words, megabyte)}) {
    support::GameDriver game(
        {.network = support::Network::kSocial, .server_data = HugeNamesPatch(asker, giver)});
    game.RunFor(1s);
    game.Tap("Alerts");
    game.RunFor(0.6s);
    const std::uint64_t shaped_before = render::ShapedLineCount();
    for (const float notches : {-3.f, -3.f, 3.f, 3.f}) {
      game.Scroll(game.PointOf("welcome"), notches);
      game.RunFor(0.3s);
      const std::string asks = LabelShowing("asks you for a life.");
      const std::string sent = LabelShowing("sent you a life.");
      for (const std::string& said : {asks, sent}) {
        EXPECT_LE(base::CharacterCount(said), base::kLongestAlert);
        EXPECT_THAT(said, testing::StartsWith("\u2068"));
      }
      EXPECT_TRUE(asks.ends_with("…\u2069 asks you for a life.")) << asks.substr(0, 80);
      EXPECT_TRUE(sent.ends_with("…\u2069 sent you a life.")) << sent.substr(0, 80);
      std::size_t laid_out = 0;
      for (const ui::Label* label : engine::FindComponents<ui::Label>()) {
        laid_out += label->Text().size();
      }
      // The screen's own words and two cut sentences and names, far from a megabyte.
      EXPECT_LT(laid_out, 20'000u);
    }
    // Scrolling lays the rows out again at most a few times each, not character by character.
    EXPECT_LT(render::ShapedLineCount() - shaped_before, 2'000u);
  }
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
    if (message.heading.empty()) message.heading = "Notice";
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

TEST_F(AdminMessages, OneClosedOverAQuestionLeavesTheGameStillUntilItIsAnswered) {
  game.OpenLevel(0, 1);
  game.Tap("Play");
  game.Back();
  Announce({.message = "Hello."});
  game.Tap("OK");
  const engine::Node& hero =
      engine::MainCameraNode()->Get<puzzle::ButtonGamePlay>().playerController->node();
  const engine::Vec3 stopped = hero.Position();
  game.RunFor(1s);
  EXPECT_EQ(hero.Position(), stopped);

  game.Tap("No");
  game.RunFor(1s);
  EXPECT_NE(hero.Position(), stopped);
}

TEST_F(AdminMessages, ReadFromTheLeftWhoeverTheyBeginWith) {
  Announce({.message = "דוד לוי won this week's prize.", .heading = "נועה כהן wins a prize too"});
  EXPECT_TRUE(support::DrawnInOrder(LabelShowing("won this week's prize."),
                                    {"לוי", "דוד", "won this week's prize."}));
  EXPECT_TRUE(
      support::DrawnInOrder(LabelShowing("wins a prize too"), {"כהן", "נועה", "wins a prize too"}));
}

// One written in Hebrew reads from the right, heading and text, though each ends in a Latin word.
TEST_F(AdminMessages, ReadFromTheRightWhenWrittenInHebrew) {
  Announce({.message = "שלבים חדשים הגיעו. צוות Tazumo", .heading = "עדכון Tazumo"});
  EXPECT_TRUE(support::DrawnInOrder(LabelShowing("עדכון"), {"Tazumo", "עדכון"}));
  EXPECT_TRUE(support::DrawnInOrder(LabelShowing("צוות"), {"Tazumo", "צוות", "הגיעו", "שלבים"}));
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
