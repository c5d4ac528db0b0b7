// How the card-table replies become outcomes, and what a missing reply does.
#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using namespace records;

using TableReplies = TableTest;

const std::string kTableId(kTable);
constexpr std::string_view kCreate = "zarbo:iq:createtable";

TEST_F(TableReplies, ACreatedTableIsTheReplysSenderAtTheTableService) {
  Heard created(jabber.OnCreatePriveteTableSuccess);
  Heard refused(jabber.OnCreatePriveteTableError);
  jabber.CreateVonskGameTable({}, "android", "1.36");
  const std::string request = peer.ReadStanzaWith(kCreate);
  peer.Write(
      "<iq type='result' from='eve@game.example/x' id='CreatePrivateVonskGameTableTask0'><query "
      "xmlns='zarbo:iq:createtable'><index>4</index></query></iq>");
  peer.Write(
      "<iq type='result' from='t9@tables.game.example/x' id='CreatePrivateVonskGameTableTask0'>"
      "<query xmlns='zarbo:iq:createtable'><index>2</index><fast/><bootvalue>100</bootvalue>"
      "</query></iq>");
  const TableData table = created.Next();
  EXPECT_EQ(table.tableId_, "t9@tables.game.example");
  EXPECT_EQ(table.index_, 2);
  EXPECT_TRUE(table.fast_);
  EXPECT_FALSE(table.noLimitTable_);
  EXPECT_EQ(table.bootValue_, "100");
  EXPECT_EQ(table.playerMoney_, std::nullopt);

  jabber.CreateVonskGameTable({}, "android", "1.36");
  AnswerFrom("svc.game.example", kCreate,
             "<query xmlns='zarbo:iq:createtable'><index>x</index></query>");
  EXPECT_EQ(created.Next().index_, 0);
  jabber.CreateVonskGameTable({}, "android", "1.36");
  AnswerFrom("svc.game.example", kCreate, "", "error");
  EXPECT_EQ(refused.Next(), "Error occured while creating private table. Please try again.");
}

TEST_F(TableReplies, EachRequestReadsItsReply) {
  Heard joined(jabber.OnJoinSuccess);
  jabber.JoinPublicTable("", "android");
  AnswerFrom("t3@tables.game.example/r", "zarbo:iq:jointable",
             "<query xmlns='zarbo:iq:jointable'/>");
  EXPECT_EQ(joined.Next(), "t3@tables.game.example");
  Heard not_joined(jabber.OnJoinError);
  jabber.JoinPublicTable("", "android");
  AnswerFrom("svc.game.example", "zarbo:iq:jointable",
             "<error xmlns='zarbo:iq:jointable'>full</error>", "error");
  EXPECT_EQ(not_joined.Next(), "full");

  Heard seated(jabber.OnSelectDesiredSeatSuccess);
  Heard not_seated(jabber.OnSelectDesiredSeatError);
  jabber.SelectMySeat(kTableId, "2");
  AnswerFrom(kTable, "zarbo:iq:chooseindex", "<query xmlns='zarbo:iq:chooseindex'/>");
  EXPECT_EQ(seated.Next(), std::tuple(kTableId, std::optional<std::string>()));
  jabber.SelectMySeat(kTableId, "2");
  AnswerFrom(kTable, "zarbo:iq:chooseindex", "", "error");
  EXPECT_EQ(not_seated.Next(),
            std::tuple(kTableId, std::string("2"),
                       std::string("Error occured while selecting seat. Please try again.")));

  Heard stood(jabber.OnPlayerStandUpFromTableSuccess);
  jabber.PlayerStandupFromTable(kTableId, true, 0);
  AnswerFrom(kTable, "zarbo:iq:standup", "<query xmlns='zarbo:iq:standup'/>");
  EXPECT_EQ(stood.Next(), std::tuple(kTableId, true));

  Heard answered(jabber.OnReplyInviteToPrivateTableSuccess);
  jabber.replyInviteToPrivateTable(kTableId, true);
  AnswerFrom("t1@tables.game.example/r", "zarbo:iq:invitereply",
             "<query xmlns='zarbo:iq:invitereply'/>");
  EXPECT_EQ(answered.Next(), "t1@tables.game.example/r");

  Heard invited(jabber.OnInviteFriendsToPrivateTableSuccess);
  Heard not_invited(jabber.OnInviteFriendsToPrivateTableError);
  jabber.InviteFriendToPrivateTable(kTableId, {Jid("bob@game.example/a")});
  AnswerFrom(kTable, "zarbo:iq:invitefriend", "<query xmlns='zarbo:iq:invitefriend'/>");
  EXPECT_EQ(invited.Next(), std::tuple(kTableId, std::vector{Jid("bob@game.example/a")}));
  jabber.InviteFriendToPrivateTable(kTableId, {});
  AnswerFrom(kTable, "zarbo:iq:invitefriend", "", "error");
  EXPECT_EQ(not_invited.Next(),
            std::tuple(kTableId, std::string("Error occured while syncing game")));

  Heard looked(jabber.OnSeeMyCardsSuccess);
  Heard not_looked(jabber.OnSeeMyCardsError);
  jabber.SeeMyVonskGameCards(kTableId);
  AnswerFrom(kTable, "zarbo:iq:see", "", "error");  // No query: nothing to tell.
  jabber.SeeMyVonskGameCards(kTableId);
  AnswerFrom(kTable, "zarbo:iq:see", "<query xmlns='zarbo:iq:see'><error>not now</error></query>",
             "error");
  EXPECT_EQ(not_looked.Next(), std::tuple(kTableId, std::optional<std::string>("not now")));
  jabber.SeeMyVonskGameCards(kTableId);
  AnswerFrom(kTable, "zarbo:iq:see", "<query xmlns='zarbo:iq:see'/>");
  EXPECT_EQ(looked.Next(), kTableId);
  EXPECT_EQ(not_looked.Count(), 1);
}

TEST_F(TableReplies, ListsKeepTheirOrderAndSkipWhatIsUnreadable) {
  Heard invitations(jabber.OnGetInvitationListSuccess);
  jabber.getInvitationList();
  AnswerFrom("svc.game.example", "zarbo:iq:invitations", "");
  EXPECT_TRUE(invitations.Next().empty());
  jabber.getInvitationList();
  AnswerFrom("svc.game.example", "zarbo:iq:invitations",
             "<query xmlns='zarbo:iq:invitations'><invitation><tableid>t2@tables.game.example"
             "</tableid><sender>bob@game.example</sender><name>Bob</name><time>200</time>"
             "<bootvalue>50</bootvalue></invitation><invitation><time>x</time>"
             "<name>\u2066Cy\u202B</name></invitation></query>");
  const auto list = invitations.Next();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->TableId(), Jid("t2@tables.game.example"));
  EXPECT_EQ(list[0]->Sender(), Jid("bob@game.example"));
  EXPECT_EQ(list[0]->SenderName(), "Bob");
  EXPECT_EQ(std::tuple(list[0]->Time(), list[0]->BootValue()), std::tuple(200, 50));
  EXPECT_EQ(list[1]->TableId(), Jid("svc.game.example"));
  EXPECT_EQ(list[1]->Time(), 0);
  // The inviter's name comes without what would steer the text around it.
  EXPECT_EQ(list[1]->SenderName(), "Cy");

  Heard levels(jabber.OnLevelListSuccess);
  Heard no_levels(jabber.OnLevelListError);
  jabber.getTableLevels();
  AnswerFrom("svc.game.example", "zarbo:iq:levels",
             "<query xmlns='zarbo:iq:levels'><levels><level>100</level><maxblinds>4</maxblinds>"
             "<maxbet>800</maxbet><usercanjoin>true</usercanjoin></levels><levels/></query>");
  EXPECT_THAT(levels.Next(), ElementsAre(FieldsAre("100", "4", "800", std::nullopt, "true"),
                                         FieldsAre(std::nullopt, _, _, _, _)));
  jabber.getTableLevels();
  AnswerFrom("svc.game.example", "zarbo:iq:levels", "", "error");
  EXPECT_EQ(no_levels.Next(), "Can't retrive game levels from server.");

  Heard variations(jabber.OnGetVariationModeSuccess);
  jabber.getVariationModes("1.36");
  AnswerFrom("svc.game.example", "zarbo:iq:variationname",
             "<query xmlns='zarbo:iq:variationname'><variation><name>joker</name><document>d"
             "</document></variation><variation/></query>");
  EXPECT_THAT(variations.Next(),
              ElementsAre(FieldsAre("d", "joker"), FieldsAre(std::nullopt, std::nullopt)));

  Heard tournament(jabber.OnJoinTournamentSuccess);
  jabber.JoinTournament(3, "1.36");
  AnswerFrom("t4@tables.game.example", "zarbo:iq:jointournament",
             "<query xmlns='zarbo:iq:jointournament'><level>3</level></query>");
  EXPECT_EQ(tournament.Next(), std::tuple(std::string("t4@tables.game.example"), std::string("3")));
}

TEST_F(TableReplies, AProfileAndAFriendsTable) {
  Heard profile(jabber.OnPlayerInfoSuccess);
  Heard no_profile(jabber.OnPlayerInfoError);
  jabber.PlayerInfo(Jid(kTableId), "bob@game.example");
  AnswerFrom("t1@tables.game.example/r", "tazu:iq:playerinfo",
             "<query xmlns='tazu:iq:playerinfo'><money>10</money><blocked/><unblocked/>"
             "<achievement><name>A</name><imageurl>u</imageurl></achievement><achievement/>"
             "</query>");
  const GetPlayerInfoTaskData read = profile.Next();
  EXPECT_EQ(read.tableId, Jid(kTableId));
  EXPECT_EQ(read.player, "bob@game.example");
  EXPECT_EQ(read.money, "10");
  EXPECT_EQ(read.wins, std::nullopt);
  EXPECT_EQ(read.chatBlockStatus, "unblocked");
  ASSERT_TRUE(read.achievements);
  EXPECT_THAT(*read.achievements,
              ElementsAre(FieldsAre("A", "u", std::nullopt), FieldsAre(std::nullopt, _, _)));
  jabber.PlayerInfo(Jid(kTableId), "bob@game.example");
  AnswerFrom(kTable, "tazu:iq:playerinfo", "<query xmlns='tazu:iq:playerinfo'/>");
  EXPECT_EQ(profile.Next().achievements, std::nullopt);
  jabber.PlayerInfo(Jid(kTableId), "bob@game.example");
  AnswerFrom(kTable, "tazu:iq:playerinfo", "<error xmlns='tazu:iq:playerinfo'>no</error>", "error");
  const GetPlayerInfoTaskData asked = no_profile.Next();
  EXPECT_EQ(std::tie(asked.tableId, asked.player, asked.money),
            std::tuple(Jid(kTableId), "bob@game.example", std::nullopt));

  Heard table(jabber.OnGetLeaderboardFriendInfoSuccess);
  Heard no_table(jabber.OnGetLeaderboardFriendInfoError);
  jabber.getLeaderboardFriendTableInfo("bob@game.example/Tazu");
  AnswerFrom("svc.game.example", "game:iq:playertableinfo",
             "<query xmlns='game:iq:playertableinfo'><join/><tableid>t1@tables.game.example"
             "</tableid></query>");
  EXPECT_THAT(table.Next(), FieldsAre(true, kTableId, "", "", "", "bob@game.example/Tazu"));
  jabber.getLeaderboardFriendTableInfo("bob@game.example/Tazu");
  AnswerFrom("svc.game.example", "game:iq:playertableinfo", "", "error");
  EXPECT_EQ(no_table.Next(), "bob@game.example/Tazu");
}

TEST_F(TableReplies, TheActiveTableAndTheRejoinAnswer) {
  Heard active(jabber.OnActiveTableRetrieved);
  Heard no_active(jabber.OnActiveTableRetrieveError);
  for (const char* table : {"", "<table/>", "<table>t1@tables.game.example</table>"}) {
    jabber.GetActiveTable();
    AnswerFrom("svc.game.example", "game:iq:activetable",
               std::string("<query xmlns='game:iq:activetable'>") + table + "</query>");
  }
  EXPECT_EQ(active.Next(), std::nullopt);
  EXPECT_EQ(active.Next(), std::nullopt);
  EXPECT_EQ(active.Next(), Jid(kTableId));
  jabber.GetActiveTable();
  AnswerFrom("svc.game.example", "game:iq:activetable", "", "error");
  EXPECT_EQ(no_active.Next(), "");

  Heard rejoined(jabber.OnRejoinTableSuccess);
  Heard not_rejoined(jabber.OnRejoinTableError);
  jabber.RejoinActiveTable(Jid(kTableId), false, "android");
  AnswerFrom(kTable, "game:iq:joinactivetable", "");
  EXPECT_EQ(rejoined.Next(), std::tuple(Jid(kTableId), false));
  jabber.RejoinActiveTable(Jid(kTableId), true, "android");
  AnswerFrom(kTable, "game:iq:joinactivetable",
             "<error xmlns='game:iq:joinactivetable'>gone</error>", "error");
  EXPECT_EQ(not_rejoined.Next(), std::tuple(Jid(kTableId), true, std::string("gone")));
}

// Thirty seconds without a reply: the request says so, as its own kind does, and the
// connection closes.
TEST_F(TableReplies, AnUnansweredCreateFailsEmptyAndClosesTheConnection) {
  Heard refused(jabber.OnCreatePriveteTableError);
  jabber.CreateVonskGameTable({}, "android", "1.36");
  const std::string request = peer.ReadStanzaWith(kCreate);
  peer.Write(
      "<iq type='result' from='eve@game.example' id='CreatePrivateVonskGameTableTask0'><query "
      "xmlns='zarbo:iq:createtable'/></iq>");
  Pass(30s);
  EXPECT_EQ(refused.Count(), 0);
  Pass(5s);
  EXPECT_EQ(refused.Next(), "");
  logged_out.Next();
  EXPECT_FALSE(jabber.GetDoLogout());
}

TEST_F(TableReplies, TimeOutsTellWhatTheRequestKept) {
  Heard no_table(jabber.OnGetLeaderboardFriendInfoError);
  Heard not_invited(jabber.OnInviteFriendsToPrivateTableError);
  Heard no_profile(jabber.OnPlayerInfoError);
  jabber.getLeaderboardFriendTableInfo("bob@game.example");
  jabber.InviteFriendToPrivateTable(kTableId, {});
  jabber.PlayerInfo(Jid(kTableId), "bob");
  peer.ReadStanzaWith("playerinfo");
  Pass(35s);
  logged_out.Next();
  EXPECT_EQ(no_table.Next(), "Task timeout!!");
  EXPECT_EQ(not_invited.Next(), std::tuple(kTableId, std::string()));
  const GetPlayerInfoTaskData asked = no_profile.Next();
  EXPECT_EQ(std::tie(asked.tableId, asked.player), std::tuple(Jid(kTableId), "bob"));
}

}  // namespace
}  // namespace session
