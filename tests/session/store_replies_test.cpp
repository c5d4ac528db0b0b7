// How the replies of the store and the lives exchange are read.
#include "session/session_test.h"

namespace session {
namespace {

using namespace records;

using Replies = OpenSessionTest;

// The refill has a cost but no count in the reply, so it is listed with 0, and ahead of the life
// although the reply names it later.
TEST_F(Replies, TheCatalogueListsTheRefillFirstAndKnowsTwoKindsOfHint) {
  using enum HintTypes;
  const auto offer = [](auto life, auto hint, int cost, int count) {
    return FieldsAre(life, hint, cost, count, _, _, _, _, _, _);
  };
  // The request can go out before Answered subscribes, because the reply is not written until
  // Answered has done so.
  jabber.GetStoreInfo();
  auto store =
      Answered(jabber.OnStoreInfoSuccess, "getstoreinformation",
               "<storeList><lives><life><cost>50</cost><count>1</count></life></"
               "lives><refillLifeCost>30</refillLifeCost><hints><hint><cost>5</cost><count>2</"
               "count><type>SOLVE</type></hint><hint><type/></hint><hint/></hints></storeList>");
  EXPECT_THAT(store[StoreOptions::Lives], ElementsAre(offer(LifeType::RefillLife, _, 30, 0),
                                                      offer(LifeType::IncreaseMaxLife, _, 50, 1)));
  // A hint of type SOLVE becomes ALLSTEPS and one with an empty type FIRSTSTEP, while a hint
  // without a type keeps the zero value.
  EXPECT_THAT(store[StoreOptions::Hints],
              ElementsAre(offer(_, ALLSTEPS, 5, 2), offer(_, FIRSTSTEP, 0, 0),
                          offer(_, HintTypes{}, 0, 0)));

  // A plain `<cost>` gives its number and no amount. One with child elements gives its amount, but
  // a cost of 0 despite the 5 in its text.
  jabber.GetHintsList();
  EXPECT_THAT(Answered(jabber.OnHintsListSuccess, "gethintlist",
                       "<cost>5</cost><cost>5<amount>2</amount><htype>firststep</htype></cost>"),
              ElementsAre(FieldsAre(HintTypes{}, 5, 0, _), FieldsAre(ALLSTEPS, 0, 2, _)));

  // A type that was not set is written as the number 0, a set one by its name in small letters.
  jabber.BuyHint({});
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr(">0</htype>"));
  jabber.UseHint({.Type = FIRSTSTEP});
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr(">firststep</htype>"));
}

// The three lists differ in how they treat ids. In the first, each "fb_" is dropped, so "fb_1fb_2"
// is read as "12", and the second drops it too.
TEST_F(Replies, EachListOfTheLivesExchangeHasItsOwnShape) {
  jabber.GetAskForLifeFriends();
  EXPECT_THAT(
      Answered(jabber.OnGetAskForFriendsSuccess, "askforlifefriends",
               "<Friends><fbid>fb_1fb_2</fbid><remaining_time>1.5</remaining_time></Friends>"),
      ElementsAre(FieldsAre("12", 1.5, 0, false)));
  jabber.GetReceivedLivesFromFriends();
  EXPECT_THAT(Answered(jabber.OnGetReceivedLivesFromFriendsSuccess, "receivedlivesfromfriends",
                       "<Friend><fbid>fb_1</fbid><count>2</count></Friend>"),
              ElementsAre(FieldsAre("1", 0, 2, false)));
  // Here the id keeps its "fb_", and only the first of the two `<Friends>` makes an entry.
  jabber.GetRequestedLifeFriends();
  EXPECT_THAT(Answered(jabber.OnGetRequestedLifeFriendsSuccess, "requestedlifefriends",
                       "<Friends><fbid>fb_1</fbid></Friends><Friends><fbid>2</fbid></Friends>"),
              ElementsAre(FieldsAre("fb_1", 0)));

  jabber.GiveLife("bob", true);
  EXPECT_THAT(Answered(jabber.OnGiveLifeSuccess, "givelife",
                       "<friend_id>bob</friend_id><is_accepted>1</is_accepted>"),
              FieldsAre("bob", true));
  jabber.RedeemLife({.FriendId = "bob"});
  EXPECT_THAT(Answered(jabber.OnRedeemLifeSuccess, "redeemlife",
                       "<friend_id>bob</friend_id><count>1</count>"),
              FieldsAre("bob", 1));
}

}  // namespace
}  // namespace session
