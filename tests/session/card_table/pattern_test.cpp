// What every card-table request and push shares: the stanza, who may answer or push, and what
// a time-out does.
#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace std::chrono_literals;

using TablePattern = TableTest;

constexpr std::string_view kLeave = "zarbo:iq:leavetable";
constexpr std::string_view kLeader = "zarbo:iq:broadcast:leader";

TEST_F(TablePattern, ARequestGoesToItsTableAndOnlyTheTableAnswersIt) {
  Heard left(jabber.OnPlayerLeaveTableSuccess);
  Heard refused(jabber.OnPlayerLeaveTableError);
  jabber.LeaveVonskGameTable(std::string(kTable));
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="t1@tables.game.example" id="PlayerLeaveTableTask0">)"
            R"(<query xmlns="zarbo:iq:leavetable"/></iq>)");
  peer.Write(
      "<iq type='result' from='eve@game.example/x' id='PlayerLeaveTableTask0'><query "
      "xmlns='zarbo:iq:leavetable'/></iq>");
  peer.Write(
      "<iq type='result' from='t2@tables.game.example' id='PlayerLeaveTableTask0'><query "
      "xmlns='zarbo:iq:leavetable'/></iq>");
  peer.Write(
      "<iq type='result' from='t1@tables.game.example/dealer' id='PlayerLeaveTableTask0'><query "
      "xmlns='zarbo:iq:leavetable'/></iq>");
  EXPECT_EQ(left.Next(), kTable);

  // Without a sender, the answer stands for the table that was asked.
  jabber.LeaveVonskGameTable(std::string(kTable));
  EXPECT_EQ(support::XmppPeer::AttrOf(peer.ReadStanza(), "id"), "PlayerLeaveTableTask1");
  peer.Write("<iq type='error' id='PlayerLeaveTableTask1'/>");
  EXPECT_EQ(refused.Next(), kTable);
  EXPECT_EQ(left.Count() + refused.Count(), 2);
}

TEST_F(TablePattern, AResultWithoutQueryTellsNothingAndAnUnansweredRequestCloses) {
  Heard left(jabber.OnPlayerLeaveTableSuccess);
  Heard refused(jabber.OnPlayerLeaveTableError);
  jabber.LeaveVonskGameTable(std::string(kTable));
  AnswerFrom(kTable, kLeave, "");
  jabber.LeaveVonskGameTable(std::string(kTable));
  peer.ReadStanzaWith(kLeave);
  Pass(30s);
  EXPECT_EQ(jabber.GetJabberState(), xmpp::XmppState::STATE_OPEN);
  Pass(5s);
  logged_out.Next();
  EXPECT_FALSE(jabber.GetDoLogout());
  EXPECT_EQ(left.Count() + refused.Count(), 0);
}

TEST_F(TablePattern, ATablePushIsAcknowledgedOnceAndAStrangersIsRefused) {
  Heard leader(jabber.OnLeaderPlayerReceived);
  EXPECT_EQ(PushFrom("t1@tables.game.example/x", kLeader, "<player>bob@game.example</player>"),
            Acknowledgement("t1@tables.game.example/x"));
  EXPECT_EQ(leader.Next(),
            std::tuple(std::string(kTable), std::optional<std::string>("bob@game.example")));
  EXPECT_EQ(PushFrom(kTable, kLeader, "", "get"), Acknowledgement(kTable));
  EXPECT_EQ(std::get<1>(leader.Next()), std::nullopt);

  EXPECT_THAT(PushFrom("eve@game.example/x", kLeader, "<player>eve</player>"),
              testing::HasSubstr("feature-not-implemented"));
  EXPECT_TRUE(peer.StaysSilent());
  EXPECT_EQ(leader.Count(), 2);
}

// A push that names no sender comes from the player's own server, so its answer names no one;
// pushes that arrive together are answered in the order they came.
TEST_F(TablePattern, PushesAreAcknowledgedInTheirOrderAndOneWithoutSenderToNoOne) {
  Heard leader(jabber.OnLeaderPlayerReceived);
  peer.Write(
      "<iq type='set' id='a'><query xmlns='zarbo:iq:broadcast:leader'/></iq>"
      "<iq type='set' from='t1@tables.game.example' id='b'><query "
      "xmlns='zarbo:iq:broadcast:leader'/></iq>");
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="result" id="a"/>)");
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="result" to="t1@tables.game.example" id="b"/>)");
  EXPECT_EQ(leader.Count(), 2);
  EXPECT_TRUE(peer.StaysSilent());
}

}  // namespace
}  // namespace session
