// A card table's road through the real socket, session and hub: the local server's table
// stand-in pushes what a table would and answers or holds the replies, and the test plays the
// table's views through the table hub and the model.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/scenes.h"
#include "hub/app_delegate.h"
#include "hub/main_app.h"
#include "hub/table/vonsk_demo_game.h"
#include "local_server/local_server.h"
#include "state/util/time_parser.h"
#include "support/game/board.h"
#include "support/game/game_driver.h"
#include "support/game/shortcuts.h"
#include "support/game/walks.h"
#include "support/log_watch.h"

namespace journeys {
namespace {

using hub::Hub;
using hub::OutgoingNetworkEventForGame;
using hub::VonskDemoGame;
using hub::VonskGameAnimationEvent;
using hub::VonskGameState;
using support::GameDriver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kTableNode[] = "t1";
constexpr char kStranger[] = "bob@game.example";

class CardTable : public testing::Test {
 protected:
  CardTable() {
    subscriptions_ += Hub().OnUserLogout.Subscribe([this] { ++logouts; });
  }

  local_server::LocalServer& Server() { return game.server(); }
  static hub::AppDelegate& Tables() { return Hub().getAppDelegate(); }
  static std::shared_ptr<VonskDemoGame> Table() { return VonskDemoGame::getInstance(); }
  std::string TableJid(std::string_view node = kTableNode) {
    return fmt::format("{}@{}", node, Server().TableDomain());
  }
  static std::string Me() { return Hub().CurrentUser()->FriendJid()->BareJid().Str(); }

  // Pushes a query from a table, and returns once the hub has handled it.
  std::string Push(std::string_view ns, std::string_view children, std::string from = {}) {
    if (from.empty()) from = TableJid();
    const auto id = Server().PushFromTable(
        fmt::format("<iq type='set' from='{}'><query xmlns='{}'>{}</query></iq>", from, ns,
                    children),
        Me());
    EXPECT_TRUE(id);
    if (!id) return {};
    game.RunUntil([&] { return !Server().AnswersToPush(*id).empty(); });
    Settle();
    return *id;
  }

  // Until all that the main thread has been handed so far is handled.
  void Settle() {
    bool done = false;
    Hub().BeginInvoke([&] { done = true; });
    game.RunUntil([&] { return done; });
  }

  void OpenTable(std::string_view children = "<maxplayers>5</maxplayers>") {
    Push("zarbo:iq:tableinfo", children);
    ASSERT_TRUE(Table());
  }

  void Join(int seat, std::string_view player, std::string_view money,
            std::string_view name = "Pat") {
    Push("zarbo:iq:updateseat",
         fmt::format("<seat index='{}' event='join'><player>{}</player><name>{}</name>"
                     "<money>{}</money></seat>",
                     seat, player, name, money));
  }

  void Turn(int seat, std::string_view player) {
    Push("zarbo:iq:broadcast:turn",
         fmt::format("<player>{}</player><playerindex>{}</playerindex><timeout>20000</timeout>",
                     player, seat));
  }

  // While the table's replies are held, the game cannot wait for them.
  void Hold() {
    game.instant_network = false;
    Server().HoldTableReplies();
  }

  // Until the model has nothing in flight.
  void AwaitAnswers() {
    game.RunUntil(
        [] { return Table()->RequestInFlight() == OutgoingNetworkEventForGame::SEND_NONE; });
    Settle();
  }

  // The namespaces of the table requests that the server has heard, in order.
  std::vector<std::string> Heard() {
    std::vector<std::string> kinds;
    for (const std::string& request : Server().TableRequests()) {
      for (const char* ns : {"zarbo:iq:chooseindex", "zarbo:iq:leavetable", "zarbo:iq:standup",
                             "tazu:iq:playerinfo", "game:iq:chatactions", "zarbo:iq:invitereply"}) {
        if (request.find(fmt::format("\"{}\"", ns)) != std::string::npos) kinds.push_back(ns);
      }
    }
    return kinds;
  }

  static std::string Seats() {
    std::string seats;
    for (const auto& [seat, player] : Table()->ActivePlayers()) {
      if (player) seats += std::to_string(seat) + ' ';
    }
    return seats;
  }

  GameDriver game;
  int logouts = 0;

 private:
  base::Subscriptions subscriptions_;
};

TEST_F(CardTable, ASnapshotThenPushesKeepSeatsChipsPotAndTurn) {
  const std::int64_t before = state::TimeParser::getCurrentTime();
  OpenTable(
      "<maxplayers>5</maxplayers><potvalue>1000</potvalue><timeout>30000</timeout>"
      "<tablestate>waiting_bet</tablestate>"
      "<current index='3'><current_timeout>12000</current_timeout></current>");
  const std::int64_t after = state::TimeParser::getCurrentTime();
  const auto table = Table();
  EXPECT_EQ(table->getTableId(), TableJid());
  EXPECT_EQ(table->getMaxPlayers(), 5);
  EXPECT_EQ(table->getMoneyInPot(), 1000);
  EXPECT_EQ(table->getGameState(), VonskGameState::GAMESTATE_OTHER_PLAYER_TURN);
  const auto& turn = table->getCurrentPlayerTurnInfo();
  EXPECT_EQ(turn.m_index, "3");
  EXPECT_EQ(turn.m_timeoutEndTime - turn.m_timeoutStartTime, 30000);
  EXPECT_GE(turn.m_timeoutEndTime, before + 12000);
  EXPECT_LE(turn.m_timeoutEndTime, after + 12000);

  Join(2, Me(), "500", "Me");
  Join(4, kStranger, "200");
  EXPECT_EQ(table->getMyIndex(), 2);
  ASSERT_TRUE(table->myPlayer());
  EXPECT_EQ(table->myPlayer()->totalChips, 500);
  EXPECT_EQ(Seats(), "2 4 ");

  Push("zarbo:iq:broadcast:winner",
       fmt::format("<seat><player>{}</player><winamount>300</winamount></seat>"
                   "<seat><player>{}</player></seat><timeout>5000</timeout>",
                   Me(), kStranger));
  EXPECT_EQ(table->myPlayer()->totalChips, 800);
  EXPECT_EQ(table->getPlayerAtIndex(4)->totalChips, 200);
  EXPECT_EQ(table->getMoneyInPot(), 700);
  EXPECT_EQ(table->getCurrentPlayerTurnInfo().m_index, "-1");
  EXPECT_EQ(table->getGameState(), VonskGameState::GAMESTATE_GAME_RESET);

  // Another table's pushes reach nobody.
  const support::LogWatch log;
  Join(5, kStranger, "900", "Other");
  Push("game:iq:broadcast:tablemoneyupdate",
       fmt::format("<player>{}</player><money>50</money>", Me()), TableJid("t2"));
  EXPECT_TRUE(log.Saw("TableId donot match. Jid do not match"));
  Push("zarbo:iq:updateseat", "<seat index='1' event='join'><player>x@game.example</player></seat>",
       TableJid("t2"));
  EXPECT_EQ(Seats(), "2 4 5 ");
  EXPECT_EQ(table->myPlayer()->totalChips, 800);

  std::vector<std::string> hidden;
  const auto listening =
      Tables().OnHideGameTable.Subscribe([&](const std::string& why) { hidden.push_back(why); });
  Push("zarbo:iq:updateseat", "<kill>The table has closed</kill>");
  EXPECT_FALSE(Table());
  EXPECT_THAT(hidden, ElementsAre("The table has closed"));
}

TEST_F(CardTable, ATableThePlayerCreatesSeatsThePlayer) {
  int created = 0;
  const auto listening = Hub().OnCreateTableSuccess.Subscribe([&] { ++created; });
  Hub().CreateVonskGameTable(
      {.bootValue_ = "100", .playerMoney_ = "5000", .maxPlayers_ = "5", .index_ = 1});
  game.RunUntil([] { return Table() != nullptr; });
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Table()->TableType(), "Private");
  EXPECT_EQ(Table()->getMaxPlayers(), 5);
  EXPECT_EQ(Table()->getGameState(), VonskGameState::GAMESTATE_TABLECREATED);
  ASSERT_TRUE(Table()->myPlayer());
  EXPECT_EQ(Table()->myPlayer()->totalChips, 5000);
  EXPECT_TRUE(Table()->isItMe(*Table()->myPlayer()->contact));
}

TEST_F(CardTable, AnAbsentOrBadNumberInASnapshotReadsAsNone) {
  OpenTable("<maxplayers>many</maxplayers><potvalue>lots</potvalue><current index='x'/>");
  EXPECT_EQ(Table()->getMaxPlayers(), 0);
  EXPECT_EQ(Table()->getMoneyInPot(), 0);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "-1");
  EXPECT_EQ(Table()->getGameState(), VonskGameState::GAMESTATE_TABLECREATED);

  // A join without a player, or at no seat, seats nobody; a watched empty seat is nobody's.
  Push("zarbo:iq:updateseat", "<seat index='2' event='join'><name>Nobody</name></seat>");
  Push("zarbo:iq:updateseat",
       fmt::format("<seat index='0' event='join'><player>{}</player></seat>", kStranger));
  Push("zarbo:iq:updateseat", "<seat index='3' event='watch'/>");
  EXPECT_EQ(Seats(), "");
  EXPECT_EQ(Table()->getMyIndex(), 0);
}

TEST_F(CardTable, PushesWaitForTheReplyToTheRequestInFlight) {
  OpenTable();
  Hold();
  Tables().selectDesiredSeat(TableJid(), 2);
  Tables().signalGetPlayerInfo(TableJid(), kStranger);
  Turn(3, kStranger);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "-1");
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:chooseindex"));

  std::optional<std::pair<int, OutgoingNetworkEventForGame>> at_turn;
  const auto listening =
      Tables().OnUpdateUIOnNetworkEvent.Subscribe([&](const hub::VonskGameAnimations& step) {
        if (step.m_event == VonskGameAnimationEvent::ANIMATE_PLAYER_TURN_RECEIVED) {
          at_turn.emplace(Table()->getMyIndex(), Table()->RequestInFlight());
        }
      });
  Server().ReleaseTableReplies();
  AwaitAnswers();
  // The reply first, then the push, and then the request that waited.
  ASSERT_TRUE(at_turn);
  EXPECT_EQ(at_turn->first, 2);
  EXPECT_EQ(at_turn->second, OutgoingNetworkEventForGame::SEND_NONE);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "3");
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:chooseindex", "tazu:iq:playerinfo"));
}

TEST_F(CardTable, AStandUpOnceConfirmedLetsPushesThrough) {
  OpenTable();
  Join(2, Me(), "500");
  Tables().standUpFromTable(TableJid(), true, 0);
  AwaitAnswers();
  Turn(4, kStranger);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "4");
  EXPECT_EQ(Table()->getGameState(), VonskGameState::GAMESTATE_OTHER_PLAYER_TURN);
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:standup"));
}

TEST_F(CardTable, ARequestThatWaitsLongerThanTwentySecondsLogsOutOnce) {
  OpenTable();
  game.frame_time = 0s;  // Only Skip moves the clocks.
  Hold();
  Tables().signalGetPlayerInfo(TableJid(), "a@game.example");
  Tables().signalGetPlayerInfo(TableJid(), "b@game.example");
  game.Skip(20000ms);
  Tables().signalGetPlayerInfo(TableJid(), "c@game.example");
  EXPECT_EQ(logouts, 0);

  game.Skip(1ms);
  Tables().signalGetPlayerInfo(TableJid(), "d@game.example");
  // The stuck request is given up with the connection, so the next one does not ask again.
  EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE);
  Tables().signalGetPlayerInfo(TableJid(), "e@game.example");
  game.frame_time = GameDriver::kFrame;
  game.RunUntil([&] { return logouts > 0; });
  game.RunFor(1s);
  EXPECT_EQ(logouts, 1);
}

TEST_F(CardTable, SettingTheDateAnHourEitherWayLeavesTheQueueAlone) {
  OpenTable();
  Hold();
  Tables().signalGetPlayerInfo(TableJid(), "a@game.example");
  Tables().signalGetPlayerInfo(TableJid(), "b@game.example");
  game.ShiftDate(1h);
  Tables().signalGetPlayerInfo(TableJid(), "c@game.example");
  game.ShiftDate(-2h);
  Server().ReleaseTableReplies();
  game.RunUntil([&] {
    return Heard().size() == 3 &&
           Table()->RequestInFlight() == OutgoingNetworkEventForGame::SEND_NONE;
  });
  EXPECT_EQ(logouts, 0);
}

TEST_F(CardTable, ARequestCutOffByTheConnectionHoldsNoPushesAfterTheNextLogin) {
  OpenTable();
  Hold();
  Tables().signalGetPlayerInfo(TableJid(), kStranger);
  game.StopServer();
  game.RunUntil([&] { return logouts > 0; });
  game.StartServer();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  ASSERT_TRUE(Table());
  EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE);
  Turn(3, kStranger);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "3");
}

TEST_F(CardTable, OneInvitationATableUntilItIsWithdrawn) {
  const std::string table = TableJid("t5");
  for (const char* resource : {"a", "b"}) {
    Push("zarbo:iq:invitation",
         fmt::format("<sender>{}/{}</sender><bootvalue>100</bootvalue>", kStranger, resource),
         table + "/game");
  }
  auto& invitations = Hub().getGamesList();
  ASSERT_THAT(invitations, SizeIs(1));
  EXPECT_EQ(invitations[0]->SenderName(), "Someone");
  EXPECT_EQ(invitations[0]->BootValue(), 100);
  EXPECT_EQ(invitations[0]->Sender()->Resource(), "b");

  Push("zarbo:iq:invitation", "<destroy/>", table);
  EXPECT_THAT(invitations, IsEmpty());
}

TEST_F(CardTable, AConfirmedLeaveAcceptsTheTableWaitingToBeJoined) {
  OpenTable();
  Tables().setToJoinTableId(records::Jid(TableJid("t5")));
  Tables().leaveTable(TableJid());
  AwaitAnswers();
  game.RunUntil([&] { return Heard().size() == 2; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable", "zarbo:iq:invitereply"));
  const std::string reply = Server().TableRequests().back();
  EXPECT_THAT(reply, HasSubstr(TableJid("t5")));
  EXPECT_THAT(reply, HasSubstr("<accept/><variation/><variation_private/>"));
}

TEST_F(CardTable, TwoLeavesGoOutOneAfterTheOthersReply) {
  OpenTable();
  Hold();
  Tables().leaveTable(TableJid());
  Tables().leaveTable(TableJid());
  game.RunUntil([&] { return !Heard().empty(); });
  game.RunFor(0.5s);
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable"));
  Server().ReleaseTableReplies();
  game.RunUntil([&] { return Heard().size() == 2; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable", "zarbo:iq:leavetable"));
}

TEST_F(CardTable, HidingTheTableSendsWhatItStillHeld) {
  OpenTable();
  Hold();
  Tables().selectDesiredSeat(TableJid(), 1);
  Tables().signalGetPlayerInfo(TableJid(), kStranger);
  Tables().setGameChatAction(records::Jid(TableJid()), kStranger, "block");
  Tables().leaveTable(TableJid());
  Tables().hideVonskGameTable("Bye");
  EXPECT_FALSE(Table());
  Server().ReleaseTableReplies();
  game.RunUntil([&] { return Heard().size() == 4; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:chooseindex", "tazu:iq:playerinfo",
                                   "game:iq:chatactions", "zarbo:iq:leavetable"));
}

TEST_F(CardTable, ANewSnapshotSendsWhatTheTableBeforeItStillHeld) {
  OpenTable();
  Hold();
  Tables().selectDesiredSeat(TableJid(), 1);
  Tables().leaveTable(TableJid());
  const auto before = Table();
  Push("zarbo:iq:tableinfo", "<maxplayers>3</maxplayers>", TableJid("t2"));
  EXPECT_EQ(Table()->getTableId(), TableJid("t2"));
  EXPECT_EQ(before->getTableId(), TableJid());
  Server().ReleaseTableReplies();
  game.RunUntil([&] { return Heard().size() == 2; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:chooseindex", "zarbo:iq:leavetable"));
}

TEST_F(CardTable, ALeaveConfirmedWithNoTableOpenStillJoinsTheWaitingTable) {
  Tables().setToJoinTableId(records::Jid(TableJid("t5")));
  Hub().leaveTable(TableJid());
  game.RunUntil([&] { return Heard().size() == 2; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable", "zarbo:iq:invitereply"));
}

TEST_F(CardTable, WithNoTableOpenAMoneyPushIsOnlyAcknowledged) {
  const support::LogWatch log;
  const std::int64_t gems = Hub().CurrentUser()->Money();
  const std::string id = Push("game:iq:broadcast:tablemoneyupdate",
                              fmt::format("<player>{}</player><money>50</money>", Me()));
  EXPECT_THAT(Server().AnswersToPush(id), SizeIs(1));
  EXPECT_TRUE(log.Saw("TableId donot match. No game is running or game is null"));
  EXPECT_FALSE(Table());
  EXPECT_EQ(Hub().CurrentUser()->Money(), gems);
}

TEST_F(CardTable, APictureAndACrownFindTheWholePlayer) {
  OpenTable();
  Join(1, "123@game.example", "10", "Ann");
  Join(2, "12@game.example", "10", "Ben");
  const auto picture = records::MakeImageBytes("picture");
  Tables().onPlayerImage("12", picture, "12.png");
  Settle();
  EXPECT_FALSE(Table()->getPlayerAtIndex(1)->contact->AvatarImage());
  EXPECT_EQ(Table()->getPlayerAtIndex(2)->contact->AvatarImage(), picture);

  // The table's notices show while the game is in the background.
  Join(3, Me(), "10", "Me");
  Hub().IsApplicationRunningInBackground = true;
  Push("zarbo:iq:broadcast:leader", fmt::format("<player>{}/Tazu</player>", Me()));
  Hub().IsApplicationRunningInBackground = false;
  ASSERT_THAT(game.notifications.pending, SizeIs(1));
  EXPECT_EQ(game.notifications.pending.begin()->second.text, "You got a crown");
  EXPECT_TRUE(Table()->myPlayer()->IsLeader);
  EXPECT_FALSE(Table()->getPlayerAtIndex(2)->IsLeader);
}

TEST_F(CardTable, ARequestWithNoAnswerOnItsWayHoldsNothingBack) {
  OpenTable();
  Tables().setBet(TableJid(), 100);
  Tables().seeCards("");
  Tables().leaveTable(TableJid());
  AwaitAnswers();
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable"));
}

TEST_F(CardTable, ChipsAndPotStopAtTheEndsOfTheirRange) {
  OpenTable("<potvalue>-9223372036854775807</potvalue>");
  Join(2, Me(), "9223372036854775807");
  Push("game:iq:broadcast:tablemoneyupdate",
       fmt::format("<player>{}</player><money>50</money>", Me()));
  Push("zarbo:iq:broadcast:winner",
       fmt::format("<seat><player>{}</player><winamount>9000</winamount></seat>", Me()));
  EXPECT_EQ(Table()->myPlayer()->totalChips, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Table()->getMoneyInPot(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(CardTable, AnInvitationWhoseBootIsNoNumberIsLostAlone) {
  const std::string table = TableJid("t5");
  Push("zarbo:iq:invitation", "<bootvalue>lots</bootvalue>", table);
  EXPECT_THAT(Hub().getGamesList(), IsEmpty());
  Push("zarbo:iq:invitation", "", table);
  ASSERT_THAT(Hub().getGamesList(), SizeIs(1));
  EXPECT_EQ(Hub().getGamesList()[0]->SenderName(), "Someone");
  EXPECT_EQ(Hub().getGamesList()[0]->BootValue(), 0);
}

TEST_F(CardTable, TheInvitationsAreAskedForOnceBetweenLogouts) {
  EXPECT_TRUE(Hub().GetGameInvitationsList());
  EXPECT_FALSE(Hub().GetGameInvitationsList());
  Hub().DoLogout(false);
  game.RunUntil([&] { return logouts > 0; });
  EXPECT_TRUE(Hub().GetGameInvitationsList());
}

TEST_F(CardTable, AFriendWhoIsNotThereHasNoTableAtOnce) {
  std::vector<records::PlayerTableInfo> told;
  const auto listening = Hub().OnLeaderBoardPlayerInfoRetrieved.Subscribe(
      [&](const records::PlayerTableInfo& table) { told.push_back(table); });
  Hub().getLeaderboardFriendTableInfo(kStranger);
  ASSERT_THAT(told, SizeIs(1));
  EXPECT_EQ(told[0].m_player, kStranger);
  EXPECT_EQ(told[0].m_message, "");
}

TEST_F(CardTable, APlayerOfPuzzlesLosesNothingToTablePushes) {
  game.setup.wait_for_menu = false;
  game.Restart();
  // While the game logs in and the player plays, the tables keep talking.
  int pushed = 0;
  const auto talking = game.StepEnded.Subscribe([&] {
    if (!hub::MainApp::m_mainApp || !Hub().isUserLoggedIn || pushed++ % 3 != 0) return;
    const std::string me = Me();
    Server().PushFromTable(
        fmt::format("<iq type='set'><query xmlns='{}'>{}</query></iq>",
                    pushed % 2 ? "zarbo:iq:broadcast:turn" : "zarbo:iq:tableinfo",
                    fmt::format("<player>{}</player><playerindex>1</playerindex>", me)),
        me);
  });
  game.RunUntil(support::IsPastLogin, 60s);
  game.OpenLevel(0, 0);
  if (game.CanTap("Got it!")) game.Tap("Got it!");
  support::WinLevel(game);
  support::WalkHome(game);
  EXPECT_TRUE(support::IsPastLogin());
  EXPECT_GT(pushed, 10);
  EXPECT_TRUE(Table());
}

}  // namespace
}  // namespace journeys
