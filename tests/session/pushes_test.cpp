// What the server sends without being asked: progress, balances, challenges, alerts and goals.
#include "session/session_test.h"

namespace session {
namespace {

using namespace records;

using Pushes = OpenSessionTest;

TEST_F(Pushes, ProgressSkipsBadWorldsAndAWrongTypeIsOnlyAcknowledged) {
  Heard progress(jabber.OnPlayerProgressReceived);
  // Each world is three numbers joined by underscores. "1_0_5" gives world 0, the value 5 and
  // false, while "0_1_-1" gives world 1, the value -1 and true: the leading number ends up
  // inverted in the last field. "1_2" has too few parts and "1_x_3" a part that is no number, so
  // both are skipped without losing their neighbours.
  const std::string worlds =
      "<progress><world>1_0_5</world><world>0_1_-1</world><world>1_2</world><world>1_x_3</world></"
      "progress>";
  // This push has good content under the wrong type, and the next has the default type but no
  // content. Neither may raise the event, while the same worlds under the default type do.
  Push("tazu:iq:receiveplayerprogress", worlds, "set");
  Push("tazu:iq:receiveplayerprogress", "");
  EXPECT_EQ(progress.Count(), 0);
  Push("tazu:iq:receiveplayerprogress", worlds);
  ASSERT_EQ(progress.Count(), 1);
  EXPECT_THAT(progress.Next(), ElementsAre(Pointee(FieldsAre("", 0, 5, false)),
                                           Pointee(FieldsAre("", 1, -1, true))));
}

TEST_F(Pushes, NothingLeftOutOrForgedCanDrainGemsOrLives) {
  Heard money(jabber.OnPlayerUpdateMoneyReceived);
  Heard lives(jabber.OnGetCurrentLivesReceived);
  // The balance is well formed, but it comes from another player's address. It is answered as an
  // unknown request and never reaches the money event.
  peer.Write(
      "<iq type='set' from='eve@game.example/x' id='1'><query "
      "xmlns='tazu:iq:updatemoney'><money>0</money></query></iq>");
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr("feature-not-implemented"));
  // A balance under the type "result" is ignored, and a life count that is not a number is
  // dropped. Reading "none" as 0 would take the player's lives away.
  Push("tazu:iq:updatemoney", "<money>0</money>", "result");
  Push("tazu:iq:getcurrentlives", "<count>none</count>");
  EXPECT_EQ(money.Count() + lives.Count(), 0);

  // What is missing must not turn into zero. Without a money element the balance is nullopt, the
  // lives limit falls back to 100000, and the unreadable first_step leaves no entry, so solve is
  // the only hint listed.
  Push("tazu:iq:updatemoney", "<solve>4</solve><first_step>x</first_step>", "set");
  const PlayerInfoData sparse = money.Next();
  EXPECT_EQ(sparse.money, std::nullopt);
  EXPECT_EQ(sparse.maxLives, 100000);
  EXPECT_THAT(std::vector(sparse.hints->begin(), sparse.hints->end()),
              ElementsAre(Pair(HintTypes::ALLSTEPS, 4)));

  Push("tazu:iq:updatemoney",
       "<money>150</money><max_life>6</max_life><first_step>2</first_step><message>m</"
       "message><level>3</level><world>1</world>",
       "set");
  const PlayerInfoData full = money.Next();
  // The balance stays text while the other numbers are converted.
  EXPECT_THAT(std::tie(full.money, full.maxLives, full.message, full.currentLevel, full.World),
              FieldsAre("150", 6, "m", 3, 1));
  EXPECT_THAT(full.hints->Find(HintTypes::FIRSTSTEP), Pointee(2));
}

TEST_F(Pushes, AChallengeComesWithItsOneOpponent) {
  Heard received(jabber.OnChallengeReceived);
  Heard decided(jabber.OnChallengeResultReceived);
  // An empty push carries no challenge, so the one heard below is number 42.
  Push("tazu:iq:receivechallenge", "");
  Push("tazu:iq:receivechallenge",
       "<puzzle><puzzle_id>42</puzzle_id><level>9</level><fbid>bob</fbid><status>NotAccepted</"
       "status><remaining_time>7</remaining_time><cost>10</cost><retry_cost>5</retry_cost></"
       "puzzle>");
  const auto challenge = received.Next();
  // Nothing in the push says CHALLENGE or RECEIVED; both follow from the kind of push. The level 9
  // is not carried over, and Level stays 0.
  EXPECT_THAT(
      std::tie(challenge->Type, challenge->ChallengeType, challenge->PuzzleId, challenge->Level),
      FieldsAre(PuzzleType::CHALLENGE, ChallengedPuzzleType::RECEIVED, "42", 0));
  // The opponent is built from fields lying flat in the puzzle: cost 10, remaining time 7 and
  // retry cost 5. The 0 between them has no counterpart in the push.
  EXPECT_THAT(challenge->Challengers, ElementsAre(FieldsAre("bob", "NotAccepted", 10, 0, 7, 5)));

  Push("tazu:iq:receivechallengeresult", "<puzzle><rtype>LOSE</rtype><ptype>SENT</ptype></puzzle>");
  const auto result = decided.Next();
  EXPECT_EQ(result->ResultType, ChallengeResultType::LOSE);
  EXPECT_EQ(result->ChallengeType, ChallengedPuzzleType::SENT);
}

TEST_F(Pushes, AlertsGoalsAndTheMigrationOfferHaveTheirDefaults) {
  Heard alerts(jabber.OnAlertReceived);
  // A pushed alert with no type counts as a challenge result, unlike a listed one, which becomes
  // General. A type that is present but unknown is General here as well.
  Push("tazu:iq:receivedalert", "<friend_id>bob</friend_id>");
  EXPECT_THAT(*alerts.Next(), FieldsAre(AlertType::ChallengeResult, _, "bob", _, _, _, _));
  Push("tazu:iq:receivedalert", "<alert_type>Gossip</alert_type>");
  EXPECT_EQ(alerts.Next()->Type, AlertType::General);

  Heard goals(jabber.OnAchievementUnlocked);
  // A finished goal sends only an id and a message, which become its title and description.
  // Without a type it is taken for an achievement.
  Push("tazu:iq:achievementfinish", "<achievement_id>n</achievement_id><message>m</message>");
  const AchievementInfo goal = goals.Next();
  EXPECT_THAT(std::tie(goal.Title, goal.Description, goal.Tag),
              FieldsAre("n", "m", GoalsState::Achievement));
  Push("tazu:iq:achievementfinish", "<type>dailychallenge</type>");
  EXPECT_EQ(goals.Next().Tag, GoalsState::DailyChallenge);

  Heard offers(jabber.OnMigrationMessageReceived);
  Push("tazu:iq:asktomigrate", "<message>Move?</message>");
  EXPECT_EQ(offers.Next(), "Move?");
}

}  // namespace
}  // namespace session
