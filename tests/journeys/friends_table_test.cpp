// From a leaderboard row to a friend's card table. The row's Info asks the server where the friend
// sits; its Join hands the friend's table to the table hub, which leaves the open table and, once
// the leave is confirmed, accepts the friend's table, whose road then reaches the table model.
// The harness plays the same road from its file of commands, and another of three tables in turn.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "art/ui/panels.h"
#include "base/files.h"
#include "hub/main_app.h"
#include "hub/table/vonsk_demo_game.h"
#include "local_server/local_server.h"
#include "scenes/social/social_screens.h"
#include "session/vonsk_game_jabber.h"
#include "shell/canvas/common_canvas_manager.h"
#include "social/leaderboard/infinite_list_populator_leader_board.h"
#include "social/leaderboard/leader_board_item.h"
#include "support/game/game_driver.h"
#include "support/temp_folder.h"

namespace journeys {
namespace {

using hub::Hub;
using support::GameDriver;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr char kFriend[] = "ada@game.example";
constexpr char kOpenTable[] = "t1@tables.game.example";
constexpr char kFriendsTable[] = "t7@tables.game.example";

class FriendsTable : public testing::Test {
 protected:
  FriendsTable() { game.RunFor(1s); }

  // A friend who is online, on a leaderboard whose rows lead to the card tables.
  social::LeaderBoardItem& ShowFriendOnLeaderboard() {
    records::FriendList store{
        std::make_shared<records::Friend>(records::Gender{}, "Ada", "ada", kFriend)};
    store.back()->setStatus("online");
    Hub().FriendStore.Replace(std::move(store));
    engine::Node& panel =
        shell::CommonCanvasManager::Instance().AdminMessagePanel->Parent()->AddInactiveChild();
    list = scenes::BuildSectionedLeaderboard(art::Page(panel, "Tables"));
    panel.SetActive(true);
    game.RunFor(0.6s);
    auto& row = list->ElementAt(0)->node().Get<social::LeaderBoardItem>();
    list->getItemsList()[row.Jid] = row;
    return row;
  }

  void PushFrom(std::string_view table, std::string_view ns, std::string_view children) {
    const auto id = game.server().PushFromTable(
        fmt::format("<iq type='set' from='{}'><query xmlns='{}'>{}</query></iq>", table, ns,
                    children),
        Me());
    ASSERT_TRUE(id);
    game.RunUntil([&] { return !game.server().AnswersToPush(*id).empty(); });
    game.RunFor(0.2s);
  }

  bool Heard(std::string_view ns, std::string_view to) {
    return std::ranges::any_of(game.server().TableRequests(), [&](const std::string& request) {
      return request.find(fmt::format("to=\"{}\"", to)) != std::string::npos &&
             request.find(fmt::format("xmlns=\"{}\"", ns)) != std::string::npos;
    });
  }

  static std::string Me() { return Hub().CurrentUser()->FriendJid()->BareJid().Str(); }

  GameDriver game{{.network = support::Network::kSocial}};
  engine::Handle<social::InfiniteListPopulatorLeaderBoard> list;
};

TEST_F(FriendsTable, ALeaderboardRowAsksWhereTheFriendSitsAndHandsTheTableToTheTableHub) {
  // The player watches a table; the friend sits at another.
  PushFrom(kOpenTable, "zarbo:iq:tableinfo", "<maxplayers>5</maxplayers>");
  ASSERT_TRUE(hub::VonskDemoGame::getInstance());
  game.server().SetTableReply(
      "game:iq:playertableinfo",
      local_server::TableReply{
          .content = fmt::format("<query xmlns='game:iq:playertableinfo'><join/>"
                                 "<tableid>{}</tableid><text>Playing cards</text></query>",
                                 kFriendsTable)});
  std::mutex mutex;
  std::optional<records::PlayerTableInfo> answer;
  const auto listening = Hub().Facade().OnGetLeaderboardFriendInfoSuccess.Subscribe(
      [&](const records::PlayerTableInfo& table) {
        const std::lock_guard lock(mutex);
        answer = table;
      });

  social::LeaderBoardItem& row = ShowFriendOnLeaderboard();
  game.Tap("Info");
  game.RunUntil([&] {
    const std::lock_guard lock(mutex);
    return answer.has_value();
  });
  const auto asked = game.server().TableRequests();
  EXPECT_THAT(asked, Contains(AllOf(HasSubstr("to=\"svc.game.example\""),
                                    HasSubstr("<player>ada</player>"))));
  {
    const std::lock_guard lock(mutex);
    EXPECT_EQ(answer->m_tableId, kFriendsTable);
    EXPECT_TRUE(answer->m_join);
    EXPECT_EQ(answer->m_player, kFriend);
  }

  // The server's answer does not reach the rows by itself; the screen hands it on as it would.
  EXPECT_FALSE(row.joinButton->Active());
  Hub().OnLeaderBoardPlayerInfoRetrieved.Raise(*answer);
  game.RunFor(0.5s);
  EXPECT_EQ(row.TableId, kFriendsTable);
  game.Tap("Join");

  // The open table is left; once that is confirmed, the friend's table is accepted.
  game.RunUntil([&] { return Heard("zarbo:iq:invitereply", kFriendsTable); });
  EXPECT_TRUE(Heard("zarbo:iq:leavetable", kOpenTable));
  const std::string reply = game.server().TableRequests().back();
  EXPECT_THAT(reply, HasSubstr("<accept/><variation/><variation_private/>"));

  // The friend's table takes the player in.
  PushFrom(kFriendsTable, "zarbo:iq:tableinfo", "<maxplayers>4</maxplayers>");
  PushFrom(kFriendsTable, "zarbo:iq:updateseat",
           fmt::format("<seat index='1' event='join'><player>{}</player><name>Me</name>"
                       "<money>500</money></seat>",
                       Me()));
  const auto table = hub::VonskDemoGame::getInstance();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->getTableId(), kFriendsTable);
  EXPECT_EQ(table->getMyIndex(), 1);
  EXPECT_TRUE(Hub().isUserLoggedIn);
}

// The harness's own file of commands, run by the harness as a developer runs it.
std::vector<std::string> RunHarness(const std::string& commands) {
  const support::TempFolder folder;
  const std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "card-table").string();
  const std::string command =
      fmt::format("'{}' --data-dir '{}' --linger 10 < '{}' 2>&1", program, folder.path(), commands);
  FILE* output = popen(command.c_str(), "r");
  if (!output) return {};
  std::vector<std::string> lines;
  std::string line;
  for (int c; (c = std::fgetc(output)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      lines.push_back(std::exchange(line, {}));
    }
  }
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return lines;
}

TEST(FriendsTableInTheHarness, PlaysTheFriendsTableRoadFromTheLeaderboardsJoin) {
  const auto lines = RunHarness(TAZUMO_CARD_TABLE_ROADS "/friends_table.txt");
  std::vector<std::string> states;
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("card-table:")) << line;
    if (line.starts_with("table ") || line == "no table") states.push_back(line);
  }
  EXPECT_THAT(lines, Contains("OnReplyInviteToPrivateTableSuccess t7@tables.game.example"));
  const std::string open =
      "table t1@tables.game.example state=0 seat=0 chips=0 pot=0 turn=-1 seats=";
  const std::string friends = "table t7@tables.game.example ";
  // With no table scene to show the friend's table, that table still counts as the one to join,
  // so its end reaches the model as a seat update and closes nothing.
  EXPECT_THAT(states,
              testing::ElementsAre(open, open, open,  // The snapshot, the leave, the acceptance.
                                   friends + "state=7 seat=0 chips=0 pot=1000 turn=3 seats=",
                                   friends + "state=7 seat=2 chips=500 pot=1000 turn=3 seats=2",
                                   friends + "state=7 seat=2 chips=500 pot=1000 turn=3 seats=2,4",
                                   friends + "state=7 seat=2 chips=500 pot=1000 turn=4 seats=2,4",
                                   friends + "state=6 seat=2 chips=500 pot=1000 turn=2 seats=2,4",
                                   friends + "state=9 seat=2 chips=800 pot=700 turn=-1 seats=2,4",
                                   friends + "state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4",
                                   friends + "state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4",
                                   friends + "state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4",
                                   friends + "state=9 seat=2 chips=850 pot=700 turn=-1 seats=2,4"));
}

// Three tables in turn, the last one left while the connection is down: once logged in again, the
// harness hears that table confirm the stand-up and the leave, and nothing of the player's
// information, which only its screen wanted.
TEST(TablesInTheHarness, ATableLeftOverADropHearsItsStandUpAndLeaveAtTheNextLogin) {
  const auto lines = RunHarness(TAZUMO_CARD_TABLE_ROADS "/three_tables.txt");
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("card-table:")) << line;
  const auto last = std::ranges::find(lines,
                                      "table t13@tables.game.example state=0 seat=3 "
                                      "chips=5000 pot=0 turn=-1 seats=3");
  ASSERT_NE(last, lines.end());
  std::vector<std::string> after;
  for (auto line = std::next(last); line != lines.end(); ++line) {
    if (!line->starts_with("pushed ")) after.push_back(*line);
  }
  EXPECT_THAT(after,
              testing::ElementsAre("OnPlayerStandUpFromTableSuccess t13@tables.game.example false",
                                   "no table", "OnPlayerLeaveTableSuccess t13@tables.game.example",
                                   "no table"));
}

}  // namespace
}  // namespace journeys
