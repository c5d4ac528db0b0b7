// The card-table requests on the wire, each as the table service reads it.
#include "session/card_table/table_test.h"
#include "support/log_watch.h"

namespace session {
namespace {

using Stanzas = TableTest;

const std::string kTableId(kTable);

TEST_F(Stanzas, LobbyRequestsGoToTheGameService) {
  jabber.CreateVonskGameTable(
      {.bootValue_ = "100", .playerMoney_ = "5000", .maxPlayers_ = "5", .noLimitTable_ = true},
      "android", "1.36");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="CreatePrivateVonskGameTableTask0">)"
            R"(<query xmlns="zarbo:iq:createtable"><version>1.36</version>)"
            R"(<bootvalue>100</bootvalue><money>5000</money><maxplayers>5</maxplayers>)"
            R"(<nolimit/><platform>android</platform></query></iq>)");
  jabber.CreateVonskGameTable({.bootValue_ = "", .fast_ = true}, "android", "");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="CreatePrivateVonskGameTableTask1">)"
            R"(<query xmlns="zarbo:iq:createtable"><bootvalue/><money/><maxplayers/><fast/>)"
            R"(<platform>android</platform></query></iq>)");

  jabber.JoinPublicTable("", "android");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="JoinPublicTableTask0">)"
            R"(<query xmlns="zarbo:iq:jointable"><platform>android</platform><variation/>)"
            R"(</query></iq>)");
  jabber.JoinPublicTable(kTableId, "android");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="JoinPublicTableTask1">)"
            R"(<query xmlns="zarbo:iq:jointable">)"
            R"(<tableid xmlns="zarbo:iq:jointable">t1@tables.game.example</tableid>)"
            R"(<platform>android</platform><variation/></query></iq>)");

  jabber.JoinTournament(0, "");
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="set" to="svc.game.example" id="JoinTournamentTask0">)"
                               R"(<query xmlns="zarbo:iq:jointournament"/></iq>)");
  jabber.JoinTournament(3, "1.36");
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="set" to="svc.game.example" id="JoinTournamentTask1">)"
                               R"(<query xmlns="zarbo:iq:jointournament"><version>1.36</version>)"
                               R"(<level xmlns="zarbo:iq:jointournament">3</level></query></iq>)");

  jabber.getInvitationList();
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="get" to="svc.game.example" id="GetInvitationListTask0">)"
            R"(<query xmlns="zarbo:iq:invitations"/></iq>)");
  jabber.getTableLevels();
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="get" to="svc.game.example" id="GetVonskGameLevelsTask0">)"
            R"(<query xmlns="zarbo:iq:levels"/></iq>)");
  jabber.getLeaderboardFriendTableInfo("bob@game.example/Tazu");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="get" to="svc.game.example" id="LeaderboardFriendInfoTask0">)"
            R"(<query xmlns="game:iq:playertableinfo"><player>bob</player></query></iq>)");
  jabber.getVariationModes("1.36");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="GetVariationModesTask0">)"
            R"(<query xmlns="zarbo:iq:variationname">)"
            R"(<version xmlns="zarbo:iq:variationname">1.36</version></query></iq>)");
  jabber.GetActiveTable();
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="get" to="svc.game.example" id="ActiveTableGetTask0">)"
                               R"(<query xmlns="game:iq:activetable"/></iq>)");
}

TEST_F(Stanzas, TableRequestsGoToTheTable) {
  const std::string to = R"(<iq type="set" to="t1@tables.game.example" id=")";
  jabber.PlayerStandupFromTable(kTableId, true, 0);
  EXPECT_EQ(peer.ReadStanza(),
            to + R"(PlayerStandUpTableTask0"><query xmlns="zarbo:iq:standup"/></iq>)");
  jabber.PlayerStandupFromTable(kTableId, false, 1);
  EXPECT_EQ(peer.ReadStanza(), to + R"(PlayerStandUpTableTask1"><query xmlns="zarbo:iq:standup">)"
                                    R"(<next xmlns="zarbo:iq:standup">1</next></query></iq>)");
  jabber.replyInviteToPrivateTable(kTableId, false);
  EXPECT_EQ(peer.ReadStanza(),
            to + R"(ReplyInviteToPrivateTableTask0"><query xmlns="zarbo:iq:invitereply">)"
                 R"(<deny/><variation/><variation_private/></query></iq>)");
  jabber.replyInviteToPrivateTable(kTableId, true);
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr("<accept/><variation/>"));
  jabber.SelectMySeat(kTableId, "2");
  EXPECT_EQ(peer.ReadStanza(), to +
                                   R"(SelectDesiredSeatTask0"><query xmlns="zarbo:iq:chooseindex">)"
                                   R"(<index>2</index></query></iq>)");
  jabber.SeeMyVonskGameCards(kTableId);
  EXPECT_EQ(peer.ReadStanza(), to + R"(SeeMyCardsTask0"><query xmlns="zarbo:iq:see"/></iq>)");
  jabber.PlayerInfo(records::Jid(kTableId), "bob@game.example");
  EXPECT_EQ(peer.ReadStanza(), to + R"(GetPlayerInfoTask0"><query xmlns="tazu:iq:playerinfo">)"
                                    R"(<player>bob@game.example</player></query></iq>)");
  jabber.InviteFriendToPrivateTable(
      kTableId, {records::Jid("bob@game.example/a"), records::Jid("cy@game.example/b"),
                 records::Jid("di@game.example")});
  EXPECT_EQ(peer.ReadStanza(),
            to + R"(InviteFriendsToPrivateTableTask0"><query xmlns="zarbo:iq:invitefriend">)"
                 R"(<friend>bob@game.example</friend><friend>cy@game.example</friend>)"
                 R"(<friend>di@game.example</friend></query></iq>)");
  jabber.InviteFriendToPrivateTable(kTableId, {});
  EXPECT_EQ(peer.ReadStanza(), to + R"(InviteFriendsToPrivateTableTask1">)"
                                    R"(<query xmlns="zarbo:iq:invitefriend"/></iq>)");
  jabber.RejoinActiveTable(records::Jid(kTableId), false, "android");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="get" to="t1@tables.game.example" id="RejoinActiveTableTask0">)"
            R"(<query xmlns="game:iq:joinactivetable"><platform>android</platform>)"
            R"(<choice>no</choice></query></iq>)");
}

TEST_F(Stanzas, SixRequestsAndARefusedRejoinSendNothing) {
  jabber.getPlayerBetset(kTableId, "10");
  jabber.gameSideShowReply({kTableId, "bob", "ann", true});
  jabber.gameSideShow(kTableId, "10");
  jabber.gameShow(kTableId, "10");
  jabber.joinVariationTable("android", "1.36");
  jabber.selectVariation(kTableId, "joker", "android", "1.36");
  jabber.RejoinActiveTable({}, true, "android");
  Settle();
  EXPECT_TRUE(peer.StaysSilent());
  jabber.RejoinActiveTable(records::Jid(kTableId), true, "android");
  EXPECT_THAT(
      peer.ReadStanza(),
      testing::HasSubstr(R"(id="RejoinActiveTableTask0"><query xmlns="game:iq:joinactivetable">)"
                         R"(<platform>android</platform><choice>yes</choice>)"));
}

TEST(StanzasBeforeLogin, CardTableRequestsAreDroppedSilently) {
  const xmpp::XmppClientSettings settings;
  VonskGameJabber jabber(settings);
  const support::LogWatch log;
  Heard<std::string> failed(jabber.OnJoinError);
  jabber.JoinPublicTable("", "android");
  jabber.LeaveVonskGameTable("t1@tables.game.example");
  jabber.GetActiveTable();
  jabber.buyGiftItem({"t1@tables.game.example", "3", "50"});
  EXPECT_EQ(failed.Count(), 0);
  EXPECT_FALSE(log.Saw("Jabber main thread is null"));
}

}  // namespace
}  // namespace session
