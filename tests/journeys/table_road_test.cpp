// A card table's road through the real socket, session and hub: the local server's table
// stand-in pushes what a table would and answers or holds the replies, and the test plays the
// table's views through the table hub and the model.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>

#include "base/text.h"
#include "card_table/harness.h"
#include "card_table/hub_run.h"
#include "card_table/table_commands.h"
#include "engine/scene/scenes.h"
#include "hub/app_delegate.h"
#include "hub/main_app.h"
#include "hub/ports.h"
#include "hub/table/vonsk_demo_game.h"
#include "local_server/local_server.h"
#include "session/vcard_manager.h"
#include "social/leaderboard/card_table_port.h"
#include "state/app_settings.h"
#include "state/util/time_parser.h"
#include "support/game/board.h"
#include "support/game/drawn_text.h"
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
// A second of frames, for what must not happen however long the game runs.
constexpr int kFramesWatched = 60;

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

  // A player's information asked for and a stand-up waiting behind it (and whatever `more`
  // asks), then the connection lost, until the game has heard of it.
  void DropWhileAStandUpWaits(const std::function<void()>& more = {}) {
    Hold();
    Tables().signalGetPlayerInfo(TableJid(), kStranger);
    Tables().standUpFromTable(TableJid(), true, 0);
    if (more) more();
    game.StopServer();
    game.RunUntil([&] { return logouts > 0; });
  }

  // Leaves the open table, which hears that it is left, and hides it.
  void LeaveAndHide(const std::string& how) {
    Tables().leaveTable(TableJid());
    AwaitAnswers();
    EXPECT_EQ(Table()->getMyIndex(), 0) << how;
    Tables().hideVonskGameTable("");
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
  // Seats count from 1, and the table seats its creator at the first.
  EXPECT_EQ(Table()->getMyIndex(), 1);
  EXPECT_EQ(Seats(), "1 ");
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

// Seats run from 1 to the table's size, and 0 means watching. No road seats anyone elsewhere:
// not a pushed join, nor the answer to a seat asked for, nor a created table's reply.
TEST_F(CardTable, NobodyIsSeatedOutsideTheTablesSeats) {
  OpenTable("<maxplayers>4</maxplayers>");
  const auto refused = [&](const std::function<void()>& road) {
    const support::LogWatch log;
    road();
    return log.Saw("so nobody is seated at");
  };
  for (const int seat : {0, 5, 9, -1}) {
    EXPECT_TRUE(refused([&] { Join(seat, Me(), "500", "Me"); })) << seat;
    EXPECT_EQ(Seats(), "") << seat;
    EXPECT_EQ(Table()->getMyIndex(), 0) << seat;
  }
  EXPECT_TRUE(refused([&] {
    Tables().selectDesiredSeat(TableJid(), 9);
    AwaitAnswers();
  }));
  EXPECT_EQ(Table()->getMyIndex(), 0);
  Join(4, Me(), "500", "Me");
  EXPECT_EQ(Seats(), "4 ");
  EXPECT_EQ(Table()->getMyIndex(), 4);

  // A snapshot's seats: only the one inside the table is taken.
  records::VonskGameTableInfoStruct snapshot{.m_tableId = TableJid("t8"), .m_maxPlayers = "4"};
  for (const int seat : {0, 5, -1, 4}) {
    snapshot.m_seats.push_back({.m_index = seat,
                                .m_playerJid = fmt::format("p{}@game.example", seat + 1),
                                .m_playerName = "Pat"});
  }
  EXPECT_TRUE(refused([&] { Tables().OnTableInformationReceived(snapshot); }));
  EXPECT_EQ(Table()->getTableId(), TableJid("t8"));
  EXPECT_EQ(Seats(), "4 ");

  for (const int index : {0, 9}) {
    const std::string created = TableJid(fmt::format("t{}", 10 + index));
    ASSERT_TRUE(Server().SetTableReply(
        "zarbo:iq:createtable",
        local_server::TableReply{
            .content = fmt::format("<query xmlns='zarbo:iq:createtable'><maxplayers>4</maxplayers>"
                                   "<money>5000</money><index>{}</index></query>",
                                   index),
            .from = created}));
    EXPECT_TRUE(refused([&] {
      Hub().CreateVonskGameTable({.playerMoney_ = "5000", .maxPlayers_ = "4", .index_ = index});
      game.RunUntil([&] { return Table()->getTableId() == created; });
    })) << index;
    EXPECT_EQ(Table()->getMyIndex(), 0) << index;
    EXPECT_EQ(Seats(), "") << index;
    EXPECT_FALSE(Table()->myPlayer()) << index;
  }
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

TEST_F(CardTable, ARefusedSeatOrStandUpAlsoLetsPushesThrough) {
  OpenTable();
  for (const char* ns : {"zarbo:iq:chooseindex", "zarbo:iq:standup"}) {
    ASSERT_TRUE(Server().SetTableReply(ns, local_server::TableReply{.type = "error"}));
  }
  std::vector<std::string> synced;
  const auto listening = Tables().OnSyncVonskGameTable.Subscribe(
      [&](const std::string& why) { synced.push_back(why); });
  Tables().selectDesiredSeat(TableJid(), 2);
  AwaitAnswers();
  Tables().standUpFromTable(TableJid(), false, 0);
  AwaitAnswers();
  Turn(4, kStranger);
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "4");
  EXPECT_EQ(Table()->getMyIndex(), 0);
  EXPECT_THAT(synced, ElementsAre("An error has occured while selecting seat"));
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

// The one in flight is given up with the connection; the one behind it waits for the next login,
// and then the table works off its pushes as before.
TEST_F(CardTable, ARequestQueuedBehindOneCutOffGoesOnceLoggedInAgain) {
  OpenTable();
  Join(2, Me(), "500");
  DropWhileAStandUpWaits();
  game.RunFor(3s);
  EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE);
  game.StartServer();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  AwaitAnswers();
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:standup"));
  Turn(2, Me());
  EXPECT_EQ(Table()->getGameState(), VonskGameState::GAMESTATE_TURN);
  Join(4, kStranger, "200");
  EXPECT_EQ(Seats(), "2 4 ");
}

// Time spent with no connection says nothing about the next one: requests that waited out a long
// drop go one by one after the login, and a push that comes while the first is out does not
// take the second for a sign that the new connection is stuck.
TEST_F(CardTable, RequestsThatWaitedOutALongDropDoNotEndTheNextConnection) {
  OpenTable();
  Join(2, Me(), "500");
  DropWhileAStandUpWaits([&] { Tables().signalGetPlayerInfo(TableJid(), "ann@game.example"); });
  game.RunFor(30s);
  game.StartServer();
  Server().HoldTableReplies();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  // Counted from the login: a try that set off before the server was back may still fail.
  const int drops = logouts;
  game.RunUntil([&] { return Heard().size() == 1; });
  Turn(3, kStranger);
  game.RunFor(1s);
  EXPECT_EQ(logouts, drops);
  EXPECT_TRUE(Hub().IsLoggedIn());
  Server().ReleaseTableReplies();
  game.RunUntil([&] {
    return Heard().size() == 2 &&
           Table()->RequestInFlight() == OutgoingNetworkEventForGame::SEND_NONE;
  });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:standup", "tazu:iq:playerinfo"));
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "3");
  EXPECT_EQ(logouts, drops);
}

// The server keeps the player at a table until it hears that they have left it: a leave and a
// stand-up outlive the table's screen, and reach that table at the next login. What only served
// the screen goes with it.
TEST_F(CardTable, ATableHiddenWithNoConnectionIsLeftAtTheNextLogin) {
  OpenTable();
  const std::string table = TableJid();
  DropWhileAStandUpWaits();
  Tables().signalGetPlayerInfo(table, "ann@game.example");
  Tables().leaveTable(table);
  const support::LogWatch log;
  Tables().hideVonskGameTable("Bye");
  EXPECT_FALSE(Table());
  EXPECT_TRUE(log.Saw("1 waiting requests for its screen are dropped"));
  game.StartServer();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  game.RunUntil([&] { return Heard().size() >= 2; });
  game.RunFor(1s);
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:standup", "zarbo:iq:leavetable"));
  for (const std::string& request : Server().TableRequests()) {
    EXPECT_THAT(request, HasSubstr(fmt::format("to=\"{}\"", table)));
  }
  // Sent once: the logins after it have nothing more for the table.
  game.StopServer();
  game.RunUntil([&] { return !Hub().isUserLoggedIn; });
  game.StartServer();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  game.RunFor(1s);
  EXPECT_THAT(Heard(), IsEmpty());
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

TEST_F(CardTable, ANewSnapshotReplacesTheTableAndSendsNothingForTheOneBefore) {
  OpenTable();
  Hold();
  Tables().selectDesiredSeat(TableJid(), 1);
  Tables().standUpFromTable(TableJid(), true, 0);
  Tables().signalGetPlayerInfo(TableJid(), kStranger);
  const auto before = Table();
  Push("zarbo:iq:tableinfo", "<maxplayers>3</maxplayers>", TableJid("t2"));
  EXPECT_EQ(Table()->getTableId(), TableJid("t2"));
  EXPECT_EQ(before->getTableId(), TableJid());
  Server().ReleaseTableReplies();
  game.RunFor(1s);
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:chooseindex"));
  // The first table's seat reply finds the second one open, and is dropped.
  EXPECT_EQ(Table()->getMyIndex(), 0);
  EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE);
}

// What a table asked before it ended is answered to its id. A table opened again under that id,
// or one of another id that took its place, is another table: those answers do not touch it.
TEST_F(CardTable, AnAnswerToATableThatHasGoneLeavesTheNextOneAlone) {
  const std::vector<std::pair<std::string, std::function<void()>>> ends{
      {"closed", [&] { Push("zarbo:iq:updateseat", "<kill>The table has closed</kill>"); }},
      {"replaced",
       [&] { Push("zarbo:iq:tableinfo", "<maxplayers>5</maxplayers>", TableJid("t2")); }}};
  for (const auto& [how, end] : ends) {
    OpenTable();
    Join(2, Me(), "500", "Me");
    Hold();
    Tables().leaveTable(TableJid());
    Tables().standUpFromTable(TableJid(), false, 1);
    end();
    OpenTable();
    Join(3, Me(), "500", "Me");
    Server().ReleaseTableReplies();
    game.instant_network = true;
    game.RunFor(1s);
    Settle();
    EXPECT_EQ(Table()->getMyIndex(), 3) << how;
    EXPECT_EQ(Seats(), "3 ") << how;
    EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE) << how;
    // The new table's own answers are its own.
    LeaveAndHide(how);
  }
}

// The leave and the stand-up that a table hidden with no connection sends at the next login are
// answered to its id, and leave a table opened again under that id alone.
TEST_F(CardTable, WhatALeftTableSendsAtTheLoginLeavesItsNextLifeAlone) {
  OpenTable();
  const std::string table = TableJid();
  Join(2, Me(), "500", "Me");
  DropWhileAStandUpWaits();
  Tables().leaveTable(table);
  Tables().hideVonskGameTable("Bye");
  game.StartServer();
  Server().HoldTableReplies();
  game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
  game.RunUntil([&] { return Heard().size() == 2; });
  OpenTable();
  Join(3, Me(), "500", "Me");
  Server().ReleaseTableReplies();
  game.RunFor(1s);
  Settle();
  EXPECT_EQ(Table()->getMyIndex(), 3);
  EXPECT_EQ(Seats(), "3 ");
}

// What a table that has gone asked, and will never hear answered, does not stay owed for ever:
// not once the connection that carried it has closed, nor once a reply that tells nothing has
// come. Until then the table opened again under its id would lose its own answers to it.
TEST_F(CardTable, AnAnswerThatCanNoLongerComeIsNotOwedForEver) {
  const std::vector<std::pair<std::string, std::function<void()>>> ends{
      {"cut off",
       [&] {
         game.StopServer();
         game.RunUntil([&] { return logouts > 0; });
         game.StartServer();
         game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
       }},
      {"never answered", [&] { Settle(); }}};
  for (const auto& [how, end] : ends) {
    OpenTable();
    Join(2, Me(), "500", "Me");
    // An empty result tells the game nothing: the leave goes unanswered.
    if (how == "never answered") {
      ASSERT_TRUE(Server().SetTableReply("zarbo:iq:leavetable", local_server::TableReply{}));
    } else {
      Hold();
    }
    Tables().leaveTable(TableJid());
    Tables().hideVonskGameTable("");
    game.RunUntil([&] { return !Heard().empty() && Heard().back() == "zarbo:iq:leavetable"; });
    Settle();
    end();
    ASSERT_TRUE(Server().SetTableReply("zarbo:iq:leavetable", std::nullopt));
    game.instant_network = true;
    OpenTable();
    Join(3, Me(), "500", "Me");
    LeaveAndHide(how);
  }
}

// Two lives of table t21, each of which asked for a stand-up, and the answers to them in either
// order, or word that one will not come. Each reaches only the life that asked: until its own
// answer, the second life holds the seat pushes behind its stand-up, and then seats Bob and Cat.
TEST_F(CardTable, EachAnswerReachesOnlyTheTableLifeThatAskedIt) {
  enum class End { kStoodUp, kRefused, kUnanswered };
  struct Answer {
    bool mine = false;  // Of the second life's stand-up; else of the first's.
    End end = End::kStoodUp;
  };
  const std::vector<std::pair<std::string, std::vector<Answer>>> cases{
      {"first life first", {{false}, {true}}},
      {"second life first", {{true}, {false}}},
      {"first refused", {{false, End::kRefused}, {true}}},
      {"first unanswered", {{false, End::kUnanswered}, {true}}},
      {"second refused first", {{true, End::kRefused}, {false}}},
      {"second unanswered first", {{true, End::kUnanswered}, {false, End::kRefused}}},
  };
  const std::string table = TableJid("t21");
  const auto open_and_stand_up = [&] {
    Push("zarbo:iq:tableinfo", "<maxplayers>5</maxplayers>", table);
    Push("zarbo:iq:updateseat",
         fmt::format("<seat index='2' event='join'><player>{}</player><name>Me</name>"
                     "<money>500</money></seat>",
                     Me()),
         table);
    Tables().standUpFromTable(table, false, 1);
    return Table()->RequestIdInFlight();
  };
  const auto join = [&](int seat, const char* player) {
    Push("zarbo:iq:updateseat",
         fmt::format("<seat index='{}' event='join'><player>{}</player><name>P</name>"
                     "<money>200</money></seat>",
                     seat, player),
         table);
  };
  // The server's own replies stay held: the answers come from the test alone.
  Hold();
  for (const auto& [how, answers] : cases) {
    const std::string first = open_and_stand_up();
    Push("zarbo:iq:updateseat", "<kill>The table has closed</kill>", table);
    ASSERT_FALSE(Table()) << how;
    const std::string second = open_and_stand_up();
    ASSERT_FALSE(first.empty()) << how;
    ASSERT_NE(first, second) << how;
    join(3, "bob@game.example");
    join(4, "cat@game.example");
    EXPECT_EQ(Seats(), "2 ") << how;
    bool mine_came = false;
    for (const Answer& answer : answers) {
      const std::string& request = answer.mine ? second : first;
      mine_came = mine_came || answer.mine;
      switch (answer.end) {
        case End::kStoodUp:
          Tables().OnPlayerStandUpFromTableSuccess(table, false, request);
          break;
        case End::kRefused:
          Tables().OnPlayerStandUpFromTableError(table, request);
          break;
        case End::kUnanswered:
          Tables().OnTableRequestUnanswered(request);
          break;
      }
      EXPECT_EQ(Seats(), mine_came ? "2 3 4 " : "2 ") << how;
    }
    EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE) << how;
    // An answer to neither, or one that came already, is not taken for a stand-up of the table.
    Tables().standUpFromTable(table, false, 1);
    Tables().OnPlayerStandUpFromTableSuccess(table, false, second);
    Tables().OnPlayerStandUpFromTableSuccess(table, false);
    EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_STANDUP) << how;
    Tables().OnTableRequestUnanswered(Table()->RequestIdInFlight());
    EXPECT_EQ(Table()->RequestInFlight(), OutgoingNetworkEventForGame::SEND_NONE) << how;
    Tables().hideVonskGameTable("");
  }
  EXPECT_EQ(logouts, 0);
}

// The same road on the wire, as tools/card_table/roads/reopened_table.txt plays it: the first
// life's stand-up gets a reply that tells nothing, times out or is cut off with the connection;
// the second life's own is answered by the table, and Bob and Cat are seated.
TEST_F(CardTable, AReopenedTableIsNotHeldUpByWhatItsFirstLifeLeftUnanswered) {
  const std::vector<std::pair<std::string, std::function<void()>>> ends{
      {"an empty result", [&] { game.RunFor(1s); }},
      {"a time-out",
       [&] {
         game.RunFor(35s);
         game.RunUntil([&] { return logouts > 0; });
         game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
       }},
      {"a drop",
       [&] {
         game.StopServer();
         game.RunUntil([&] { return logouts > 0; });
         game.StartServer();
         game.RunUntil([] { return Hub().isUserLoggedIn; }, 60s);
       }},
  };
  for (const auto& [how, end] : ends) {
    logouts = 0;
    OpenTable();
    Join(2, Me(), "500", "Me");
    if (how == "an empty result") {
      ASSERT_TRUE(Server().SetTableReply("zarbo:iq:standup", local_server::TableReply{}));
    } else {
      Hold();
    }
    Tables().standUpFromTable(TableJid(), false, 1);
    game.RunUntil([&] { return !Heard().empty() && Heard().back() == "zarbo:iq:standup"; });
    end();
    Settle();
    ASSERT_TRUE(Server().SetTableReply("zarbo:iq:standup", std::nullopt));
    Server().ReleaseTableReplies();
    game.instant_network = true;

    Push("zarbo:iq:updateseat", "<kill>The table has closed</kill>");
    ASSERT_FALSE(Table()) << how;
    OpenTable();
    Join(2, Me(), "500", "Me");
    Tables().standUpFromTable(TableJid(), false, 1);
    Join(3, "bob@game.example", "200", "Bob");
    Join(4, "cat@game.example", "300", "Cat");
    AwaitAnswers();
    EXPECT_EQ(Seats(), "2 3 4 ") << how;
    Tables().hideVonskGameTable("");
  }
}

TEST_F(CardTable, TheLeaderboardJoinsAFriendsTableThroughItsPort) {
  auto* card_table = base::Find<social::CardTablePort>();
  ASSERT_TRUE(card_table);
  card_table->LeaveOpenTable();  // None is open.
  OpenTable();
  card_table->setToJoinTableId(records::Jid(TableJid("t5")));
  card_table->LeaveOpenTable();
  game.RunUntil([&] { return Heard().size() == 2; });
  EXPECT_THAT(Heard(), ElementsAre("zarbo:iq:leavetable", "zarbo:iq:invitereply"));
  EXPECT_THAT(Server().TableRequests().back(), HasSubstr(TableJid("t5")));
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

// The notices of the table are sentences of the game's: a name that reads from the right keeps its
// own order inside them, and the sentence still reads from the left.
TEST_F(CardTable, ANoticeReadsFromTheLeftWhateverTheNameInIt) {
  OpenTable();
  Hub().IsApplicationRunningInBackground = true;
  const auto notice = [&] {
    EXPECT_THAT(game.notifications.pending, SizeIs(1));
    return game.notifications.pending.empty() ? ""
                                              : game.notifications.pending.begin()->second.text;
  };
  Join(1, "12@game.example", "10", "דוד Dan");
  // Alone, the name reads from the right: its Latin word stands on the left of its Hebrew one.
  EXPECT_TRUE(support::DrawnInOrder(notice(), {"Dan", "דוד", "has joined the table"}));
  Turn(1, "12@game.example");
  EXPECT_TRUE(support::DrawnInOrder(notice(), {"Its", "Dan", "דוד", "'s turn"}));
  Hub().IsApplicationRunningInBackground = false;
}

TEST_F(CardTable, AStrangersPictureIsAskedForByTheBareAddress) {
  std::vector<std::string> asked;
  const auto listening = session::VCardManager::OnGetVCard.Subscribe(
      [&](const records::VCardGetData& request) { asked.push_back(request.UserId); });
  OpenTable();
  Join(4, fmt::format("{}/Tazu", kStranger), "200");
  game.RunUntil([&] { return !asked.empty(); });
  EXPECT_THAT(asked, ElementsAre(kStranger));
}

// The table's scene as the hub and the table hub reach it.
class FakeTableScene final : public hub::TableControllerPort {
 public:
  void setVonskGame(std::shared_ptr<VonskDemoGame> table) override {
    tables.push_back(std::move(table));
  }
  void HandleLoggedOut() override { ++logged_out; }
  void updateMyMoney(std::int64_t) override {}
  bool IsTournament() const override { return tournament; }
  std::shared_ptr<hub::VonskGamePlayer> MySeatPlayer() const override { return at_my_seat; }

  std::vector<std::shared_ptr<VonskDemoGame>> tables;
  int logged_out = 0;
  bool tournament = false;
  std::shared_ptr<hub::VonskGamePlayer> at_my_seat;

 private:
  base::Provided<hub::TableControllerPort> provided_{*this};
};

TEST_F(CardTable, TheTablesSceneGetsTheTableAndTheDroppedConnection) {
  FakeTableScene scene;
  Tables().setToJoinTableId(records::Jid(TableJid("t5")));
  OpenTable();
  EXPECT_THAT(scene.tables, ElementsAre(Table()));
  EXPECT_FALSE(Tables().ToJoinTableId());

  // On a tournament table my money is the chips at my seat.
  scene.at_my_seat = std::make_shared<hub::VonskGamePlayer>(Hub().CurrentUser());
  scene.at_my_seat->totalChips = 77;
  EXPECT_EQ(Tables().getMoney(), Hub().CurrentUser()->Money());
  scene.tournament = true;
  EXPECT_EQ(Tables().getMoney(), 77);

  game.StopServer();
  game.RunUntil([&] { return logouts > 0; });
  EXPECT_EQ(scene.logged_out, 1);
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
  OpenTable("<maxplayers>5</maxplayers><potvalue>-9223372036854775807</potvalue>");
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
  Push("zarbo:iq:invitation", "<bootvalue>100</bootvalue>", TableJid("t5"));
  EXPECT_TRUE(Hub().GetGameInvitationsList());
  EXPECT_FALSE(Hub().GetGameInvitationsList());
  Hub().DoLogout(false);
  game.RunUntil([&] { return logouts > 0; });
  // A logout forgets the invitations too.
  EXPECT_THAT(Hub().getGamesList(), IsEmpty());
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

TEST_F(CardTable, ASnapshotsStateWordGivesTheTablesState) {
  using enum VonskGameState;
  const std::pair<const char*, VonskGameState> cases[] = {
      {"wait_for_players", GAMESTATE_TABLECREATED},
      {"dealing_cards", GAMESTATE_DEALING_CARDS},
      // A snapshot seats nobody, so a turn in it is never mine.
      {"waiting_bet", GAMESTATE_OTHER_PLAYER_TURN},
      {"notify_turn", GAMESTATE_OTHER_PLAYER_TURN},
      {"waiting_for_sideshow", GAMESTATE_OTHER_PLAYER_TURN},
      {"declare_winners", GAMESTATE_GAME_RESULT},
      {"force_declare_winners", GAMESTATE_GAME_RESULT},
      {"declare_winners_only_one_player_left", GAMESTATE_GAME_RESULT},
      {"destroy", GAMESTATE_GAME_DESTROY},
      {"reset_table", GAMESTATE_TABLECREATED},
      {"Dealing_Cards", GAMESTATE_TABLECREATED},
  };
  for (const auto& [word, state] : cases) {
    OpenTable(fmt::format("<tablestate>{}</tablestate><current index='0'/>", word));
    EXPECT_EQ(Table()->getGameState(), state) << word;
  }
}

TEST_F(CardTable, MyTurnIsMineUntilIStandUp) {
  OpenTable();
  Join(2, Me(), "500", "Me");
  Join(4, kStranger, "200");
  Turn(2, Me());
  EXPECT_EQ(Table()->getGameState(), VonskGameState::GAMESTATE_TURN);

  // An update of the turn counts only for me, at the seat whose turn it is.
  for (const int seat : {4, 2}) {
    Push("zarbo:iq:broadcast:turnupdate",
         fmt::format("<player>{}</player><playerindex>{}</playerindex><sideshow/>"
                     "<previousplayer>{}</previousplayer>",
                     Me(), seat, kStranger));
    EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_showSideShowState,
              seat == 2 ? records::ShowSideShowState::SIDESHOW_BUTTON
                        : records::ShowSideShowState::NO_BUTTON)
        << seat;
  }

  Tables().standUpFromTable(TableJid(), true, 0);
  AwaitAnswers();
  EXPECT_EQ(Table()->getCurrentPlayerTurnInfo().m_index, "-1");
  // The table tells that I only watch now; a leave takes me off the watchers.
  Push("zarbo:iq:updateseat", "<seat index='2' event='watch'/>");
  EXPECT_EQ(Table()->getMyIndex(), 0);
  EXPECT_EQ(Seats(), "4 ");
  ASSERT_THAT(Table()->WatchingPlayers(), SizeIs(1));
  EXPECT_TRUE(Table()->isItMe(*Table()->WatchingPlayers()[0]->contact));
  Push("zarbo:iq:updateseat", fmt::format("<leave>{}</leave>", Me()));
  EXPECT_THAT(Table()->WatchingPlayers(), IsEmpty());
}

TEST_F(CardTable, TheBootComesFromThoseWhoSitAndPlay) {
  OpenTable();
  Join(1, Me(), "500", "Me");
  Join(2, kStranger, "300");
  Push("zarbo:iq:updateseat", "<seat index='2' event='watch'/>");
  Table()->addOnIncomingNetworkEvent(
      {hub::IncomingNetworkEventForGame::BOOT_INFO_RECEIVED,
       records::BootInfo{.bootValue_ = "100", .playerIdsList_ = {Me(), kStranger}}});
  EXPECT_EQ(Table()->myPlayer()->totalChips, 400);
  EXPECT_EQ(Table()->getMoneyInPot(), 100);
  // The watcher named in the notice plays, and pays nothing.
  ASSERT_THAT(Table()->WatchingPlayers(), SizeIs(1));
  EXPECT_TRUE(Table()->WatchingPlayers()[0]->isPlaying());
  EXPECT_EQ(Table()->WatchingPlayers()[0]->totalChips, 300);
}

TEST_F(CardTable, WhileAJoinWaitsAClosingUpdateKeepsTheTable) {
  OpenTable();
  Tables().setToJoinTableId(records::Jid(TableJid("t5")));
  Push("zarbo:iq:updateseat", "<kill>Closed</kill>");
  EXPECT_TRUE(Table());
  // An invitation for the table waiting to be joined, new or withdrawn, ends the wait.
  Push("zarbo:iq:invitation", "<bootvalue>100</bootvalue>", TableJid("t5"));
  EXPECT_FALSE(Tables().ToJoinTableId());
  Push("zarbo:iq:updateseat", "<kill>Closed</kill>");
  EXPECT_FALSE(Table());
}

TEST_F(CardTable, AnInvitationListIsAddedToWhatIsThere) {
  const std::string table = TableJid("t5");
  Push("zarbo:iq:invitation", "<bootvalue>100</bootvalue>", table);
  ASSERT_TRUE(Server().SetTableReply(
      "zarbo:iq:invitations",
      local_server::TableReply{
          .content = fmt::format("<query xmlns='zarbo:iq:invitations'><invitation><tableid>{}"
                                 "</tableid></invitation></query>",
                                 table)}));
  int told = 0;
  const auto listening = Hub().OnInvitationListRetrieveSuccess.Subscribe([&] { ++told; });
  ASSERT_TRUE(Hub().GetGameInvitationsList());
  game.RunUntil([&] { return told > 0; });
  EXPECT_THAT(Hub().getGamesList(), SizeIs(2));
  // A withdrawal takes the first copy only.
  Push("zarbo:iq:invitation", "<destroy/>", table);
  EXPECT_THAT(Hub().getGamesList(), SizeIs(1));
}

TEST_F(CardTable, TheHubKeepsWhatSomeTablePushesSay) {
  // A round that ends counts for the rating, with no table open too.
  const int games = state::AppSettings::GameCount.Get();
  Push("zarbo:iq:broadcast:winner", "<timeout>5000</timeout>");
  EXPECT_EQ(state::AppSettings::GameCount.Get(), games + 1);

  Push("zarbo:iq:buttonorder", "<button1><index>2</index></button1>");
  ASSERT_TRUE(Hub().ButtonOrder);
  EXPECT_THAT(*Hub().ButtonOrder, SizeIs(1));
  Push("zarbo:iq:buttonorder", "");
  EXPECT_THAT(*Hub().ButtonOrder, IsEmpty());

  // The join is told before the table is built.
  std::optional<bool> built_when_told;
  const auto listening =
      Hub().OnJoinPublicTableSuccess.Subscribe([&] { built_when_told = Table() != nullptr; });
  OpenTable();
  EXPECT_EQ(built_when_told, false);
}

TEST_F(CardTable, TheTableHubsMoneyLevelAndSoundHelpers) {
  using hub::AppDelegate;
  EXPECT_EQ(AppDelegate::getChipsInFormat(-1500), AppDelegate::getChipsInFormat(1500));
  EXPECT_EQ(AppDelegate::getChipsInFormat(std::numeric_limits<std::int64_t>::min()),
            AppDelegate::getChipsInFormat(std::numeric_limits<std::int64_t>::max()));

  Tables().setMyLevel("7");
  EXPECT_EQ(Tables().m_level, "7");
  EXPECT_EQ(Tables().getMyLevel(), std::to_string(Hub().CurrentUser()->Level()));
  EXPECT_THROW(Tables().setMyLevel("seven"), std::invalid_argument);
  EXPECT_EQ(Tables().m_level, "7");
  Tables().setMyLevel(std::nullopt);
  EXPECT_EQ(Tables().m_level, "0");

  std::vector<int> sounds;
  int promotions = 0;
  const auto hearing =
      Tables().OnPlaySoundEffect.Subscribe([&](int tag) { sounds.push_back(tag); });
  const auto seeing = Tables().OnShowOtherGamePromotionsDialog.Subscribe([&] { ++promotions; });
  Tables().isAllSoundsEnabled = false;
  Tables().playSoundEffect(1);
  Tables().isAllSoundsEnabled = true;
  Tables().playSoundEffect(2);
  EXPECT_THAT(sounds, ElementsAre(2));
  Tables().showOtherGamePromotionsDialog();
  Tables().onPromotionalGamesList({});
  Tables().showOtherGamePromotionsDialog();
  Tables().onPromotionalGamesList({records::PromotionalGame{}});
  Tables().showOtherGamePromotionsDialog();
  EXPECT_EQ(promotions, 1);
}

TEST_F(CardTable, TheHarnessPlaysATableAsItsViewsWouldAndTellsItsState) {
  card_table::TableCommands commands(
      [&](int milliseconds) { game.RunFor(std::chrono::milliseconds(milliseconds)); });
  const auto run = [&](const std::string& line) {
    card_table::Words words;
    for (const std::string& word : base::Split(line, ' ')) words.push_back(word);
    const std::string name = words.front();
    words.pop_front();
    return commands.Run(name, words);
  };
  EXPECT_EQ(card_table::TableCommands::StateLine(), "no table");
  OpenTable("<maxplayers>5</maxplayers><potvalue>1000</potvalue>");
  EXPECT_EQ(run("AppDelegate.selectDesiredSeat " + TableJid() + " 2"), std::nullopt);
  AwaitAnswers();
  Join(2, Me(), "500");
  Join(4, kStranger, "200");
  Turn(4, kStranger);
  EXPECT_EQ(card_table::TableCommands::StateLine(),
            fmt::format("table {} state=7 seat=2 chips=500 pot=1000 turn=4 seats=2,4", TableJid()));
  EXPECT_THAT(run("AppDelegate.selectDesiredSeat " + TableJid()),
              testing::Optional(HasSubstr("argument 2")));
  EXPECT_EQ(run("AppDelegate.hideVonskGameTable Bye"), std::nullopt);
  EXPECT_EQ(card_table::TableCommands::StateLine(), "no table");
}

// A push that the harness asked for is on its way until its event has come and the hub has
// handled it: the harness does not end before the last one, a closing one among them.
TEST_F(CardTable, TheHarnessWaitsForThePushesItAskedFor) {
  std::mutex mutex;
  std::vector<std::string> printed;
  card_table::PushesOnTheirWay pushes;
  card_table::Harness harness(
      Hub().Facade(),
      [&](const std::string& line) {
        const std::lock_guard lock(mutex);
        printed.push_back(line);
      },
      [&](const std::string& stanza) { return pushes.Push(Server(), stanza, Me()); });
  const auto settled = [&] { return card_table::Settled(harness, pushes, &Server()); };
  const auto seen = [&](std::string_view start) {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(printed,
                               [&](const std::string& line) { return line.starts_with(start); });
  };
  ASSERT_TRUE(settled());
  ASSERT_EQ(harness.Run(fmt::format("push <iq type='set' from='{}'><query "
                                    "xmlns='zarbo:iq:tableinfo'><maxplayers>5</maxplayers>"
                                    "</query></iq>",
                                    TableJid())),
            std::nullopt);
  EXPECT_FALSE(settled());
  game.RunUntil(settled);
  EXPECT_TRUE(Table());
  EXPECT_TRUE(seen("OnTableInformationReceived"));

  ASSERT_EQ(harness.Run(fmt::format("push <iq type='set' from='{}'><query "
                                    "xmlns='zarbo:iq:updateseat'><kill>Closed</kill></query></iq>",
                                    TableJid())),
            std::nullopt);
  EXPECT_FALSE(settled());
  game.RunUntil(settled);
  EXPECT_FALSE(Table());
  EXPECT_TRUE(seen("OnTableSeatUpdateReceived"));

  // Whether a push has reached the hub by the time of a look is a matter of chance; one to a
  // player who is not there never does, and keeps the harness waiting however long it runs.
  ASSERT_TRUE(pushes.Push(Server(),
                          fmt::format("<iq type='set' from='{}'><query xmlns='zarbo:iq:tableinfo'>"
                                      "<maxplayers>5</maxplayers></query></iq>",
                                      TableJid()),
                          kStranger));
  bool ended = false;
  for (int frame = 0; frame < kFramesWatched && !ended; ++frame) {
    game.Frame();
    ended = settled();
  }
  EXPECT_FALSE(ended);
}

// However long the road, a push whose event has come stops counting: the server remembers only
// its latest pushes, and a long road is not waited out to the end of its linger.
TEST_F(CardTable, TheHarnessEndsALongRoadOnceItsPushesHaveCome) {
  card_table::PushesOnTheirWay pushes;
  card_table::Harness harness(
      Hub().Facade(), [](const std::string&) {},
      [&](const std::string& stanza) { return pushes.Push(Server(), stanza, Me()); });
  for (int money = 0; money < 300; ++money) {
    ASSERT_EQ(harness.Run(fmt::format("push <iq type='set' from='{}'><query "
                                      "xmlns='game:iq:broadcast:tablemoneyupdate'><player>{}"
                                      "</player><money>{}</money></query></iq>",
                                      TableJid(), Me(), money)),
              std::nullopt);
    game.Frame();
  }
  game.RunUntil([&] { return card_table::Settled(harness, pushes, &Server()); });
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
