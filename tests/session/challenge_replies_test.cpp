// How the replies about challenges are read.
#include "records/friend.h"
#include "session/session_test.h"
#include "state/friend_store.h"

namespace session {
namespace {

using namespace records;

using Replies = OpenSessionTest;

TEST_F(Replies, AChallengeListHoldsOnlyChallengesWithAnOpponent) {
  jabber.GetChallengedPuzzles("RECEIVED");
  // The first puzzle has an empty friends element and is dropped, so one of the two is left. The
  // reply names no side, so that comes from the request.
  const auto [running, side] = Answered(
      jabber.OnGetChallengedPuzzleSuccess, "getchallenges",
      "<Puzzles><puzzle><friends/></puzzle><puzzle><puzzle_id>42</puzzle_id><grid>G</"
      "grid><solution>S</solution><world>1</world><level>2</level><rating>3</"
      "rating><isFavourite>1</isFavourite><friends><to_or_from><fbid>bob</fbid><status>Accepted</"
      "status><cost>10</cost><retry>5</retry><max_time>9</max_time><remaining_time>1.5</"
      "remaining_time></to_or_from><to_or_from><remaining_time>inf</remaining_time></to_or_from></"
      "friends></puzzle></Puzzles>");
  EXPECT_EQ(side, ChallengedPuzzleType::RECEIVED);
  ASSERT_EQ(running.size(), 1);
  EXPECT_EQ(running[0]->ChallengeType, side);
  // Structured bindings need all fields in a single class, so the base part is matched apart from
  // Challengers.
  EXPECT_THAT(static_cast<const PuzzleInfo&>(*running[0]),
              FieldsAre(_, "42", _, 3, _, "G", "S", 1, 2, true, _));
  // The order is cost, max time, remaining time and retry, unlike the reply's. The second opponent
  // holds only an infinite remaining time, which is read as 0, and its missing max_time becomes
  // 86400000.
  EXPECT_THAT(running[0]->Challengers, ElementsAre(FieldsAre("bob", "Accepted", 10, 9, 1.5, 5),
                                                   FieldsAre("", "", 0, 86400000, 0, 0)));

  jabber.GetChallengeResult("LOSE");
  // The reply says win, yet the result stays LOSE as requested. Of the three puzzles, the one
  // without friends is dropped.
  const auto [lost, result] = Answered(
      jabber.OnGetChallengeResultSuccess, "getchallengeresult",
      "<rtype>win</rtype><Puzzles><puzzle/><puzzle><ptype>SENT</ptype><friends><to_or_from/></"
      "friends></puzzle><puzzle><friends><to_or_from/></friends></puzzle></Puzzles>");
  EXPECT_EQ(result, ChallengeResultType::LOSE);
  ASSERT_EQ(lost.size(), 2);
  EXPECT_EQ(lost[0]->ResultType, result);
  EXPECT_EQ(lost[0]->ChallengeType, ChallengedPuzzleType::SENT);
  // Without a ptype, a puzzle counts as RECEIVED.
  EXPECT_EQ(lost[1]->ChallengeType, ChallengedPuzzleType::RECEIVED);

  Heard failed(jabber.OnGetChallengeResultError);
  jabber.GetChallengeResult("");
  // Fails without any reply from the peer, and the next stanza read is the WIN request.
  EXPECT_THAT(failed.Next(), FieldsAre("Result Type Empty", ""));
  jabber.GetChallengeResult("WIN");
  peer.Reply(peer.ReadStanza(), "", "error");
  EXPECT_THAT(failed.Next(), FieldsAre(_, "WIN"));
}

TEST_F(Replies, AGiveUpComesBackAsAGiveUp) {
  constexpr auto kGiveUp = CompletedChallenge::Type::GiveUp;
  jabber.NotifyChallengeAccepted("bob", "42");
  // The challenger's spelling is taken from the reply, and the third value, absent there, becomes
  // 86400000.
  EXPECT_THAT(Answered(jabber.OnAcceptChallengeSuccess, "challengeaccepted",
                       "<challenger_id>Bob</challenger_id><puzzle_id>42</puzzle_id>"),
              FieldsAre("Bob", "42", 86400000));
  jabber.NotifyChallengeCompleted({"bob", "42", kGiveUp});
  // The reply's puzzle id wins over the one sent, 43 over 42, while the challenger and the type
  // come from the request.
  EXPECT_THAT(Answered(jabber.OnChallengeCompletedNotifierSuccess, "challengeover",
                       "<puzzle_id>43</puzzle_id><status>Success</status>"),
              FieldsAre("bob", "43", kGiveUp));
  jabber.SyncGivenUpChallenges({});
  // Nothing was sent to sync, so the type can't come from the request: the entry returned is
  // marked as a give-up in its own right.
  EXPECT_THAT(Answered(jabber.OnSyncGivenUpChallengesSuccess, "syncgivenupchallenges",
                       "<challenges><challenge><puzzle_id>42</puzzle_id><challenger_id>bob</"
                       "challenger_id></challenge></challenges>"),
              ElementsAre(FieldsAre("bob", "42", kGiveUp)));
}

TEST_F(Replies, ChallengedFriendsAreThoseThatTheStoreKnows) {
  state::FriendStore store;
  store.AddFriend(std::make_shared<Friend>(Gender::Male, "Bob", "bob", "bob@game.example"));
  store.AddFriend(std::make_shared<Friend>(Gender::Female, "Cy", "cy", ""));
  jabber.GetAlreadyChallengedFriends("42");
  // The empty status of cy reads as Not Accepted. The empty entry and eve match no friend in the
  // store and are skipped, and BOB finds bob in spite of its case. The result keeps the reply's
  // order.
  const auto entries =
      Answered(jabber.OnChallengedFriendsSuccess, "getchallengedfriends",
               "<Friends><fbid>cy</fbid><status/></Friends><Friends/><Friends><fbid>eve</fbid></"
               "Friends><Friends><fbid>BOB</fbid><status>Accepted</status></Friends>");

  std::vector<std::tuple<std::string, std::string, bool>> found;
  for (const auto& person : requests::FindChallengedFriends(entries, store)) {
    found.emplace_back(person->FriendId(), person->Status(), person->IsGameFriend());
  }
  EXPECT_THAT(found, ElementsAre(FieldsAre("cy", "Not Accepted", false),
                                 FieldsAre("bob", "Accepted", true)));
}

}  // namespace
}  // namespace session
