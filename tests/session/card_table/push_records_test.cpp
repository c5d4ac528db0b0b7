// How each table push is read into its record.
#include <limits>

#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace records;

class PushRecords : public TableTest {
 protected:
  // The card tables' clock, which the test holds still.
  std::int64_t Now() const { return base::SinceYearOne(clock.Now()).count(); }
  void PushSet(std::string_view ns, std::string_view content, std::string_view from = kTable) {
    EXPECT_EQ(PushFrom(from, ns, content), Acknowledgement(from));
  }
};

const std::string kTableId(kTable);

TEST_F(PushRecords, ASnapshotWithATurnUnderWay) {
  Heard snapshot(jabber.OnTableInformationReceived);
  PushSet("zarbo:iq:tableinfo",
          "<type>private</type><maxplayers>5</maxplayers><bootvalue>10</bootvalue><fast/><slow/>"
          "<nolimit/><timeout>30000</timeout><current index='3'><current_timeout>12000"
          "</current_timeout><chaalmin>10</chaalmin><show/><sideshow/><needchips>n</needchips>"
          "<getchips>g</getchips></current><tablestate>running</tablestate><dealer>1</dealer>"
          "<seat index='1'/>");
  const VonskGameTableInfoStruct table = snapshot.Next();
  EXPECT_EQ(table.m_tableId, kTableId);
  EXPECT_EQ(std::tie(table.m_tableType, table.m_maxPlayers, table.m_bootValue),
            std::tuple("private", "5", "10"));
  EXPECT_FALSE(table.m_fastTable);
  EXPECT_TRUE(table.m_nolimit);
  EXPECT_FALSE(table.m_standUpNextRound);
  EXPECT_EQ(table.m_tableTimeout, 30000);
  EXPECT_EQ(table.m_currentTurnKey, "3");
  const PlayerTurn& turn = table.playerTurn;
  EXPECT_EQ(turn.m_index, "3");
  EXPECT_EQ(turn.m_timeoutStartTime, Now() - 18000);
  EXPECT_EQ(turn.m_timeoutEndTime, Now() + 12000);
  EXPECT_EQ(turn.m_minChaal, 10);
  EXPECT_EQ(turn.m_showSideShowState, ShowSideShowState::SIDESHOW_BUTTON);
  EXPECT_EQ(turn.m_chipsState, ChipsState::GET_CHIPS);
  EXPECT_EQ(turn.m_chipsInfo, "g");
  EXPECT_EQ(std::tie(table.m_tableState, table.m_dealerIndex), std::tuple("running", "1"));
  EXPECT_TRUE(table.m_seats.empty());
  EXPECT_EQ(table.m_leaderPlayer, std::nullopt);

  PushSet("zarbo:iq:tableinfo", "<current><current_timeout>12000</current_timeout></current>");
  const PlayerTurn untimed = snapshot.Next().playerTurn;
  EXPECT_EQ(std::tie(untimed.m_timeoutStartTime, untimed.m_timeoutEndTime),
            std::tuple(0, Now() + 12000));
}

// A table time-out at the very end of the range must not wrap the turn's start around.
TEST_F(PushRecords, ASnapshotWithAnExtremeTimeoutKeepsItsWindowInRange) {
  Heard snapshot(jabber.OnTableInformationReceived);
  PushSet("zarbo:iq:tableinfo",
          "<timeout>-9223372036854775808</timeout><current><current_timeout>12000"
          "</current_timeout></current>");
  const PlayerTurn turn = snapshot.Next().playerTurn;
  EXPECT_EQ(turn.m_timeoutStartTime, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(turn.m_timeoutEndTime, Now() + 12000);
}

// A hand attribute that is there but empty still names the hand, as an empty text.
TEST_F(PushRecords, APotSeatWithAnEmptyHandNameKeepsIt) {
  Heard pot(jabber.OnMoneyDistributionReceived);
  PushSet("zarbo:iq:winners", "<seat><info hand=''/></seat><seat><info/></seat>");
  const MoneyDistributionStruct shared = pot.Next();
  ASSERT_EQ(shared.m_seats.size(), 2u);
  EXPECT_EQ(shared.m_seats[0].m_winningInfoStruct.m_handInfo, "");
  EXPECT_EQ(shared.m_seats[1].m_winningInfoStruct.m_handInfo, std::nullopt);
}

TEST_F(PushRecords, ASeatUpdateTellsALeaveOrASeat) {
  Heard left(jabber.OnTableLeaveReceived);
  Heard seated(jabber.OnTableSeatUpdateReceived);
  PushSet("zarbo:iq:updateseat", "<leave>bob@game.example</leave><seat index='2'/>");
  EXPECT_EQ(left.Next(), std::tuple(kTableId, std::string("bob@game.example")));
  PushSet("zarbo:iq:updateseat",
          "<seat index='2' event='join'><player>bob</player><name>Bob</name><money>90</money>"
          "<timedout/></seat>");
  PushSet("zarbo:iq:updateseat", "<kill>closing</kill><timedout/><seat index='x'/>");
  const auto [table, seat, killed] = seated.Next();
  EXPECT_EQ(table, kTableId);
  EXPECT_EQ(std::tie(seat.m_index, seat.m_event, seat.m_playerJid, seat.m_playerName, seat.m_money),
            std::tuple(2, "join", "bob", "Bob", "90"));
  EXPECT_FALSE(seat.m_isTimedout);
  EXPECT_FALSE(killed);
  const auto [_, closing, kill] = seated.Next();
  EXPECT_EQ(std::tie(closing.m_index, closing.m_giftIndex, closing.m_killMessage),
            std::tuple(0, "-1", "closing"));
  EXPECT_TRUE(closing.m_isTimedout);
  EXPECT_TRUE(kill);
  EXPECT_EQ(left.Count(), 1);

  // A seated player's name comes without what would steer the text around it.
  PushSet("zarbo:iq:updateseat", "<seat index='1'><name>\u202EboB\u2069</name></seat>");
  EXPECT_EQ(std::get<1>(seated.Next()).m_playerName, "boB");
}

TEST_F(PushRecords, ATurnOffersTheStrongestActionWithinItsWindow) {
  Heard turns(jabber.OnPlayerTurnReceived);
  Heard updates(jabber.OnPlayerTurnUpdateReceived);
  PushSet("zarbo:iq:broadcast:turn",
          "<player>bob</player><timeout>20000</timeout><show/><sideshow/><betshow/>"
          "<previousplayer>cy</previousplayer><dealermoney>7</dealermoney><message>"
          "<show_not_your_turn_message/><messagestr>wait</messagestr><default/></message>");
  const VonskGamePlayerTurnStruct turn = turns.Next();
  EXPECT_EQ(std::tie(turn.m_tableId, turn.m_player, turn.m_previousPlayer),
            std::tuple(kTableId, "bob", "cy"));
  EXPECT_EQ(std::tie(turn.m_timeoutStartTime, turn.m_timeoutEndTime),
            std::tuple(Now(), Now() + 20000));
  EXPECT_EQ(turn.m_showSideShowState, ShowSideShowState::BET_SHOW_BUTTON);
  EXPECT_EQ(turn.m_dealerMoney, 7);
  EXPECT_EQ(std::tie(turn.footerMsg, turn.isMsgDefault), std::tuple("wait", true));

  PushSet("zarbo:iq:broadcast:turn",
          "<show/><sideshow/><timeout>9223372036854775807</timeout><message><messagestr>wait"
          "</messagestr></message>");
  const VonskGamePlayerTurnStruct capped = turns.Next();
  EXPECT_EQ(capped.m_showSideShowState, ShowSideShowState::SIDESHOW_BUTTON);
  EXPECT_EQ(capped.m_timeoutEndTime, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(capped.footerMsg, std::nullopt);

  PushSet("zarbo:iq:broadcast:turnupdate",
          "<needchips>n</needchips><message><show_not_your_turn_message/><messagestr>m"
          "</messagestr></message>");
  const VonskGamePlayerTurnStruct update = updates.Next();
  EXPECT_EQ(update.m_chipsState, ChipsState::NEED_CHIPS);
  EXPECT_EQ(update.footerMsg, std::nullopt);
}

TEST_F(PushRecords, ButtonsComeInTheirOrderAndOnlySomeKeepAClaim) {
  Heard buttons(jabber.OnGetButtonsIndexReceived);
  PushSet("zarbo:iq:buttonorder",
          "<button1><type>gifts</type><index>2</index><claimurl>g</claimurl></button1>"
          "<button1><type>Tournament</type><claimurl>t</claimurl></button1>"
          "<button><type>winner</type><index>x</index><claimurl>w</claimurl></button><button/>");
  using enum VonskGameButtonsOrderStruct::ButtonType;
  EXPECT_THAT(buttons.Next(),
              ElementsAre(FieldsAre(WINNER, 0, "w"), FieldsAre(SPECIAL_TOURNY, 0, std::nullopt),
                          FieldsAre(GIFTS, 2, "g"), FieldsAre(TOURNY, 0, std::nullopt)));
}

TEST_F(PushRecords, HandResultsAndMoney) {
  Heard winners(jabber.OnWinnerReceived);
  PushSet("zarbo:iq:broadcast:winner",
          "<seat><player>bob</player><index>2</index><winamount>90</winamount><dealer_refund>x"
          "</dealer_refund><text>pair</text><card>a</card><card>b</card><oldcard>c</oldcard>"
          "</seat><seat/><timeout>5000</timeout><displaywinner/>");
  const VonskGameResultStruct result = winners.Next();
  EXPECT_EQ(result.m_tableId, kTableId);
  ASSERT_EQ(result.m_players.size(), 2u);
  EXPECT_THAT(result.m_players[0],
              FieldsAre("bob", 2, "90", "pair", ElementsAre("a", "b"), 0, ElementsAre("c")));
  EXPECT_EQ(result.m_timeout, Now() + 5000);
  EXPECT_FALSE(result.m_isForcedShow);
  EXPECT_TRUE(result.m_displayResult);
  // A result is not the winner listener's, and no one answers a result.
  peer.Write(
      "<iq type='result' from='t1@tables.game.example' id='r1'><query "
      "xmlns='zarbo:iq:broadcast:winner'/></iq>");
  EXPECT_TRUE(peer.StaysSilent());
  EXPECT_EQ(winners.Count(), 1);

  Heard pot(jabber.OnMoneyDistributionReceived);
  PushSet("zarbo:iq:winners",
          "<seat><amount>40</amount><card>a</card><info hand='pair'><card>b</card><kicker>c"
          "</kicker></info></seat><seat><amount>5</amount></seat>",
          "t1@tables.game.example/x");
  const MoneyDistributionStruct shared = pot.Next();
  EXPECT_EQ(shared.m_tableId, kTableId);
  ASSERT_EQ(shared.m_seats.size(), 2u);
  EXPECT_EQ(shared.m_seats[0].m_wonamount, "40");
  EXPECT_THAT(shared.m_seats[0].m_winningInfoStruct,
              FieldsAre(ElementsAre("c"), ElementsAre("b"), "pair"));
  EXPECT_THAT(shared.m_seats[1].m_winningInfoStruct,
              FieldsAre(testing::IsEmpty(), testing::IsEmpty(), std::nullopt));

  Heard money(jabber.OnTablePlayerMoneyUpdateReceived);
  PushSet("game:iq:broadcast:tablemoneyupdate", "<player>bob</player>");
  EXPECT_EQ(money.Next(),
            std::tuple(kTableId, std::optional<std::string>("bob"), std::optional<std::string>()));
}

TEST_F(PushRecords, TournamentsAndInvitations) {
  Heard tournament(jabber.OnTournamentInfoReceived);
  PushSet("zarbo:iq:broadcast:tournamentinfo",
          "<message>soon</message><timeout>15000</timeout><bootvalue>5</bootvalue>",
          "t1@tables.game.example/lobby");
  const TournamentInfoStruct info = tournament.Next();
  EXPECT_EQ(info.m_tableId, "t1@tables.game.example/lobby");
  EXPECT_EQ(std::tie(info.m_message, info.m_bootValue), std::tuple("soon", "5"));
  EXPECT_EQ(std::tie(info.m_delay, info.m_timeout), std::tuple(15000, Now() + 15000));
  PushSet("zarbo:iq:broadcast:tournamentinfo", "<timeout/>");
  EXPECT_EQ(tournament.Next().m_timeout, Now());

  Heard invitation(jabber.OnFriendInvitationReceived);
  EXPECT_EQ(PushFrom(kTable, "zarbo:iq:invitation", "<destroy/>", "get"), Acknowledgement(kTable));
  PushSet("zarbo:iq:invitation", "<sender>bob@game.example</sender><destroy/>");
  EXPECT_EQ(invitation.Next(),
            std::tuple(kTableId, std::optional<std::string>("bob@game.example"),
                       std::optional<std::string>(), std::optional<std::string>(), true));
  EXPECT_EQ(invitation.Count(), 1);
}

}  // namespace
}  // namespace session
