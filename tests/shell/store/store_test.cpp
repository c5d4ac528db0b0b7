/*
 * Buys lives, hints, characters and worlds and follows the purchase from the tap to the answer.
 * Gems and goods change when the server answers, not on the tap, so several tests act in between:
 * they close the store or press the button twice. Unless a test sets its own purse, a game starts
 * with 50 gems and 5 lives, and the sums below count from there. Other tests cover the tabs, the
 * offers saved at quit, and the panel where a challenge's stake is chosen.
 */
#include "base/files.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"
#include "shell/shell_test.h"
#include "shell/store/bidding_manager.h"
#include "shell/store/gems_controller.h"
#include "shell/store/store_controller.h"
#include "shell/store/world_unlock_store.h"
#include "social/lives/lives_manager.h"

namespace shell {
namespace {

using records::HintTypes;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

// For tests of the pages that the default list of tabs leaves out, such as Characters and Free.
constexpr char kAllTabs[] =
    R"({"settings": {"store_tabs": "Lives,Hints,Gems,Characters,Combo,Free"}})";

void LoseLives(int count) {
  while (count-- > 0) social::LivesManager::Instance().DecreaseLife();
}

std::string Journal(const GameDriver& game) {
  // A journal that has not been written yet reads as empty text.
  return base::ReadFile(game.DataFolder() + "/syncLife.txt").value_or("");
}

int Shown(const GameDriver& game, std::string_view text) {
  // Counts texts that are equal as a whole. "12 hints in " can be found this way because it is a
  // text of its own, apart from the price.
  return std::ranges::count(game.Texts(), text);
}

TEST(Store, ShowsOnlyTheTabsThatTheServerLists) {
  GameDriver game;
  game.Tap("Gems");
  game.RunFor(0.5s);
  EXPECT_EQ(game.TextOf("Tabs"), "Lives|Hints|Gems");
  EXPECT_EQ(game.TextOf("Balance"), "50");

  // A tab that is not listed cannot be reached by a direct call either: no page opens.
  Canvas().OnStoreButton("Characters");
  game.RunFor(0.5s);
  EXPECT_EQ(game.TextOf("Pages"), "");

  game.Tap("Hints");
  EXPECT_THAT(Reported(game, "Store Tab Clicked"), Contains(Pair("Tab", "Hints")));
  game.Tap("Close");
  EXPECT_TRUE(Canvas().commonPanelStack.Empty());
}

TEST(Store, ItsTabsStayInPlaceWhicheverIsOpen) {
  GameDriver game;
  game.Tap("Gems");
  game.RunFor(0.5s);
  // The first positions are the measure. Going back to Lives at the end catches a shift that
  // builds up with each change of tab.
  const engine::Vec2 lives = game.PointOf("Lives"), hints = game.PointOf("Hints");
  for (const char* tab : {"Lives", "Hints", "Lives"}) {
    game.Tap(tab);
    game.RunFor(0.5s);
    EXPECT_NEAR(game.PointOf("Lives").x, lives.x, 0.5f) << tab;
    EXPECT_NEAR(game.PointOf("Hints").x, hints.x, 0.5f) << tab;
  }
}

TEST(Store, ShowsEachOfferOnceHoweverOftenTheCatalogueComes) {
  GameDriver game;
  Canvas().OnStoreButton("Hints");
  game.Tap("Lives");
  // Brings the catalogue again while a page is open. The page must not add its offers a second
  // time, and neither must the Hints page when it is opened again.
  hub::Hub().GetStoreInfo();
  game.RunFor(0.5s);
  EXPECT_EQ(Shown(game, "Refill full lives"), 1);
  EXPECT_EQ(Shown(game, "Increase max life by 2"), 1);
  game.Tap("Hints");
  game.RunFor(0.5s);
  EXPECT_EQ(Shown(game, "12 hints in "), 1);
}

TEST(LivesPage, ARefillIsAppliedEvenWhenTheStoreClosesBeforeTheAnswer) {
  GameDriver game;
  LoseLives(2);
  game.Tap("Lives");
  game.RunUntil([&] { return game.CanTap("10 Gems"); });
  // The click is raised directly and the store closed right after it, with no frame in between.
  // The 3 lives asserted below prove that the answer is still on its way.
  Canvas().StorePanel->Child("LivesOffer").Child("Button").Get<ui::Button>().Clicked.Raise();
  Canvas().ClosePanel(false);
  ASSERT_EQ(CurrentLives(), 3);

  game.RunUntilShown("Lives purchase is successful");
  EXPECT_EQ(CurrentLives(), 5);
  EXPECT_EQ(MaxLives(), 5);
  EXPECT_EQ(CurrentGems(), 40);
  // The entry holds the 3 lives before the purchase and the 2 that were added, which makes the 5
  // above.
  EXPECT_THAT(Journal(game), HasSubstr(",3,2,Buy;"));
  game.Restart();
  EXPECT_EQ(CurrentLives(), 5);
}

// The second tap comes before the answer to the first, which fills the lives already.
TEST(LivesPage, ASecondTapOnARefillOnItsWayCostsNothing) {
  GameDriver game;
  LoseLives(2);
  game.Tap("Lives");
  game.RunUntil([&] { return game.CanTap("10 Gems"); });
  auto& refill = Canvas().StorePanel->Child("LivesOffer").Child("Button").Get<ui::Button>();
  refill.Clicked.Raise();
  refill.Clicked.Raise();
  game.RunUntilShown("Lives purchase is successful");
  game.RunFor(1s);
  EXPECT_EQ(CurrentLives(), 5);
  // One refill at 10 gems leaves 40; a second charge would leave 30.
  EXPECT_EQ(CurrentGems(), 40);

  // Once answered, the offer sells again.
  LoseLives(1);
  refill.Clicked.Raise();
  game.RunUntil([&] { return CurrentGems() == 30; });
  EXPECT_EQ(CurrentLives(), 5);
}

TEST(LivesPage, AtFullLivesOnlyAHigherMaximumIsSold) {
  GameDriver game;
  game.Tap("Lives");
  game.Tap("10 Gems");
  game.RunUntilShown("You already have maximum lives.");
  // The refused refill costs nothing. The higher maximum is then paid from the full 50, which
  // leaves 10, and the lives are filled up to the new limit at once.
  EXPECT_EQ(CurrentGems(), 50);

  game.Tap("40 Gems");
  game.RunUntilShown("Lives purchase is successful");
  EXPECT_EQ(CurrentGems(), 10);
  EXPECT_EQ(MaxLives(), 6);
  EXPECT_EQ(CurrentLives(), 6);
  // The refused offer counts as a click too, while the first click in the store is reported once.
  EXPECT_EQ(game.analytics.Count("Store SKU Clicked"), 2);
  EXPECT_EQ(game.analytics.Count("Store button_1st click"), 1);
}

TEST(HintsPage, SellsWhatThePlayerCanAffordAndSaysWhenGemsAreShort) {
  GameDriver game;
  // Stands for a visit that began because something ran out. The flag decides the source named in
  // the report below and is cleared when the store closes.
  Canvas().IsPaywallHit = true;
  Canvas().OnStoreButton("Hints");
  game.Tap("20 Gems");
  game.RunUntilShown("Hints purchase is successful");
  EXPECT_EQ(game.TextOf("Purse"), "30");
  EXPECT_EQ(hub::Hub().CurrentUser()->HintCount(HintTypes::FIRSTSTEP), 8);
  EXPECT_EQ(game.analytics.Count("Hints Added"), 1);
  EXPECT_THAT(Reported(game, "Store button_1st click"),
              testing::IsSupersetOf(
                  {Pair("Store Screen Source", "Paywall Hit"), Pair("SKU", "5 hints in 20 Gems")}));

  // Only 30 gems are left, so this is turned down for lack of gems.
  game.Tap("90 Gems");
  game.RunUntilShown("You do not have sufficient gems. Please buy gems and try again.");
  EXPECT_THAT(Reported(game, "Store Paywall hit"), Contains(Pair("Source screen", "Hints Store")));
  // Raised by hand, as if the server had refused. The player reads a general message instead of
  // the server's own words.
  hub::Hub().OnBuyHintError.Raise("Insufficient gems.");
  game.RunUntilShown("Something went wrong :(");

  game.Tap("Close");
  EXPECT_FALSE(Canvas().IsPaywallHit);
}

TEST(HintsPage, AsksAgainAfterACatalogueWithoutOffers) {
  GameDriver game({.server_data = R"({"store": {"first_step": [], "solve": []}})"});
  Canvas().OnStoreButton("Hints");
  game.RunUntilShown("Nothing is on offer right now.");

  // Puts an offer straight into the hub's catalogue. The page that was empty before has to look
  // again when its tab is opened, and not stay with the old answer.
  hub::Hub().Store.AddStoreInfo({.Cost = 7, .Count = 2}, records::StoreOptions::Hints);
  game.Tap("Gems");
  game.Tap("Hints");
  game.RunUntilShown("2 hints in ");
  EXPECT_FALSE(game.Shows("Nothing is on offer"));
}

TEST(CharactersPage, SellsOnlyTheFirstWorldsCharacter) {
  GameDriver game({.server_data = kAllTabs});
  Canvas().OnStoreButton("Characters");
  game.Tap("20 Gems");
  // After the first purchase exactly 30 gems are left, enough for this one. The refusal is
  // therefore about the locked world, not the price.
  game.Tap("30 Gems");
  game.RunUntilShown("Character purchase is successful");
  game.RunUntilShown("Please unlock the world first");
  EXPECT_THAT(game.TextOf("Character_0_1"), HasSubstr("Select"));
  EXPECT_FALSE(engine::FindByName("Character_0_1")->Child("LockBackground").ActiveSelf());

  game.Tap("Select");
  game.Tap("Default");
  game.RunFor(1s);
  // Choosing between characters that the player has is free.
  EXPECT_EQ(CurrentGems(), 30);
}

TEST(CharactersPage, ASecondTapBeforeTheAnswerBuysNothingMore) {
  GameDriver game({.server_data = kAllTabs});
  Canvas().OnStoreButton("Characters");
  game.RunUntil([&] { return game.CanTap("20 Gems"); });
  auto& buy = engine::FindByName("Character_0_1")->Child("BuyButton").Get<ui::Button>();
  buy.Clicked.Raise();
  buy.Clicked.Raise();
  game.RunUntilShown("Character purchase is successful");
  game.RunFor(1s);
  // 50 less 20; a second charge would have left 10.
  EXPECT_EQ(CurrentGems(), 30);
  EXPECT_THAT(game.TextOf("Character_0_1"), HasSubstr("Select"));
}

TEST(CharactersPage, APurchaseIsKeptWhenTheStoreClosesBeforeTheAnswer) {
  GameDriver game({.server_data = kAllTabs});
  Canvas().OnStoreButton("Characters");
  game.RunUntil([&] { return game.CanTap("20 Gems"); });
  engine::FindByName("Character_0_1")->Child("BuyButton").Get<ui::Button>().Clicked.Raise();
  // The page that sent the purchase is gone before the answer comes, so the result must be kept
  // elsewhere. The store opened below has to show the character as owned from the start.
  Canvas().ClosePanel(false);
  game.RunUntilShown("Character purchase is successful");
  EXPECT_EQ(CurrentGems(), 30);

  Canvas().OnStoreButton("Characters");
  game.RunFor(0.5s);
  EXPECT_THAT(game.TextOf("Character_0_1"), HasSubstr("Select"));
  EXPECT_FALSE(engine::FindByName("Character_0_1")->Child("LockBackground").ActiveSelf());
}

TEST(Store, TheFreeTabsSpinnerGoesWithTheStore) {
  GameDriver game({.server_data = kAllTabs});
  game.Tap("Gems");
  game.Tap("Free");
  EXPECT_TRUE(engine::FindByName("LoadingImage"));
  // The spinner is looked up by name in the whole scene, so this would find one left behind by the
  // closed store.
  game.Back();
  EXPECT_FALSE(engine::FindByName("LoadingImage"));
}

TEST(Store, SavesItsHintOffersAtQuitOnlyWhenItHasASnapshot) {
  GameDriver game;
  // The round without a snapshot has to come first: the other one leaves saved offers behind. The
  // hints are filled in both rounds, so the snapshot is the only difference.
  for (const bool has_snapshot : {false, true}) {
    game.Tap("Gems");
    StoreController::Instance().availableHints = StoreController::LoadHints();
    if (has_snapshot) StoreController::Instance().snapshot.emplace();
    game.Restart();
    EXPECT_EQ(LoadOfflineStoreInfo().Hints.empty(), !has_snapshot);
  }
}

TEST(WorldOffer, YesBuysTheNextWorldAndNoStillMeetsTheGate) {
  // 130 gems pay for the world at 100 and leave 30.
  GameDriver game({.server_data = R"({"purse": {"gems": 130}})"});
  WorldUnlockStore::ShowWorldBuyMessageForIos();
  game.RunUntilShown("Complete previous world levels first or unlock this world in 100 gems.");
  game.Tap("Yes");
  game.RunUntil([] { return hub::Hub().HighestUnlockedWorld == 1; });
  EXPECT_EQ(CurrentGems(), 30);

  game.network.SetReachable(false);
  WorldUnlockStore::ShowWorldBuyMessageForIos();
  // Declining does not end the matter: the connection is still checked, and offline that brings up
  // the error.
  game.Tap("No");
  game.RunUntilShown("Cannot connect to internet.");
}

TEST(Gems, CreditHintsAndLivesOnTheDevice) {
  GameDriver game;
  auto& gems = GemsController::Instance();
  // The whole balance may be spent, but not one gem more.
  EXPECT_TRUE(gems.CanSpendGems(50));
  EXPECT_FALSE(gems.CanSpendGems(51));

  int changes = 0;
  const auto watching = gems.PropertyChanged.Subscribe([&] { ++changes; });
  gems.SetGemsCount(100);
  gems.SetGemsCount(7);
  // The two calls above raise one notification between them, not two.
  EXPECT_EQ(changes, 1);

  // Without a set of hints, the purchase has to create one instead of failing.
  hub::Hub().CurrentUser()->SetHints(nullptr);
  EXPECT_TRUE(gems.BuyHints({.Type = HintTypes::THIRDSTEP, .Count = 4}));
  EXPECT_EQ(hub::Hub().CurrentUser()->HintCount(HintTypes::THIRDSTEP), 4);

  LoseLives(1);
  EXPECT_TRUE(gems.BuyLives({.Count = 3}));
  // 4 and 3 would make 7, but the maximum is 5. The journal still records the 3 that were bought.
  EXPECT_EQ(CurrentLives(), 5);
  EXPECT_THAT(Journal(game), HasSubstr(",4,3,Buy;"));

  hub::Hub().SetCurrentUser(nullptr);
  // Without a user even a price of 0 is refused.
  EXPECT_FALSE(gems.CanSpendGems(0));
  EXPECT_FALSE(gems.BuyHints({.Count = 1}));
}

TEST(StakePanel, FixesTheStakeAndLeadsToTheFriendPicker) {
  GameDriver game({.network = Network::kSocial, .server_data = R"({"challenge_cost": 20})"});
  Canvas().OpenBiddingPanel();
  game.RunFor(0.5s);
  EXPECT_EQ(game.TextOf("Stake"), "20");
  EXPECT_EQ(PuzzleState().SelectedBidForChallenge, 20);

  // Fills the list of stakes by hand, so that one other than the server's 20 can be tapped.
  Canvas().BiddingPanel->Get<BiddingManager>().PopulateBids();
  game.Tap("15 Gems");
  EXPECT_EQ(PuzzleState().SelectedBidForChallenge, 15);

  game.Tap("Select friends");
  EXPECT_FALSE(Canvas().BiddingPanel->ActiveSelf());
  // Hidden is not enough: a panel left on the stack would still be in line for the back key.
  EXPECT_FALSE(Canvas().commonPanelStack.Contains(*Canvas().BiddingPanel));
  EXPECT_TRUE(Canvas().commonPanelStack.Contains(*Canvas().ChallengePanel));
}

TEST(StakePanel, StaysOpenBehindTheGateAndClosesOnlyItself) {
  GameDriver game({.network = Network::kSocial});
  Canvas().OpenBiddingPanel();
  game.network.SetReachable(false);
  game.Tap("Select friends");
  game.RunUntilShown("Cannot connect to internet.");
  EXPECT_TRUE(Canvas().BiddingPanel->ActiveSelf());

  Canvas().BiddingPanel->Get<BiddingManager>().OnClose();
  // The stake panel lies under the error panel. Closing it must take out that one panel and not
  // simply the topmost.
  EXPECT_EQ(Canvas().commonPanelStack.Count(), 1);
  EXPECT_EQ(Canvas().commonPanelStack.Peek(), Canvas().ConnectionErrorPanel.get());
}

}  // namespace
}  // namespace shell
