/*
 * Keeps a map from command names such as AppDelegate.setBet to functions that read typed arguments
 * from words and call the hub, the open table or a port. The constructor fills the map through
 * Add, which derives both the argument reading and the usage text from one list of types. Run
 * looks a name up and passes the words on. Targets are looked up when a command runs, so the map
 * can be built before a table exists. StateLine stands apart and reads the open table directly.
 */
#include "card_table/table_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "base/service.h"
#include "hub/app_delegate.h"
#include "hub/main_app.h"
#include "hub/ports.h"
#include "hub/table/vonsk_demo_game.h"
#include "social/leaderboard/card_table_port.h"

namespace card_table {
namespace {

using hub::VonskDemoGame;

hub::AppDelegate& Tables() { return hub::Hub().getAppDelegate(); }

// The open table, or an error for the command.
std::shared_ptr<VonskDemoGame> OpenTable() {
  auto table = VonskDemoGame::getInstance();
  // This becomes the command's answer, because the wrapper built in Add catches it. The returned
  // pointer also keeps the table alive during the call made through it.
  if (!table) throw std::runtime_error("no table is open");
  return table;
}

// The leaderboard rows' way to the card table.
social::CardTablePort& Leaderboard() {
  auto* port = base::Find<social::CardTablePort>();
  if (!port) throw std::runtime_error("the game has no way from the leaderboard to a table");
  return *port;
}

}  // namespace

// type_identity_t keeps Args out of deduction, so each caller names the types itself and a lambda
// can convert to the std::function.
template <class... Args>
void TableCommands::Add(std::string name,
                        std::type_identity_t<std::function<void(const Args&...)>> operation) {
  // A copy, since the bare name is still the map key below; setBet with Text and int gets the
  // usage "AppDelegate.setBet TEXT NUMBER".
  std::string usage = name;
  ((usage += ' ' + Kind<Args>()), ...);
  commands_.insert_or_assign(
      name, Command{std::move(usage), [operation](Words& words) -> std::optional<std::string> {
                      // Value-initialized, so a record field that no word sets still has a defined
                      // value when the operation runs.
                      std::tuple<Args...> values;
                      std::optional<std::string> why;
                      int place = 0;
                      // After the first failure no more words are read, so the error names the
                      // earliest bad argument, counted from 1.
                      const auto take = [&](auto& value) {
                        ++place;
                        if (!why && !Take(words, value)) {
                          why = fmt::format("cannot read argument {}", place);
                        }
                      };
                      std::apply([&](auto&... value) { (take(value), ...); }, values);
                      // For setBet the words "t1 50 9" leave 9 over, and the command is refused
                      // before the operation runs.
                      if (!why && !words.empty()) why = "one argument too many: " + words.front();
                      if (why) return why;
                      try {
                        std::apply(operation, values);
                      } catch (const std::exception& error) {
                        return error.what();
                      }
                      return std::nullopt;
                    }});
}

TableCommands::TableCommands(std::function<void(int)> pass) {
  using Text = std::string;
  Add<>("AppDelegate.showVonskGameTable", [] { Tables().showVonskGameTable(); });
  Add<Text>("AppDelegate.hideVonskGameTable",
            [](const Text& message) { Tables().hideVonskGameTable(message); });
  Add<records::Jid>("AppDelegate.setToJoinTableId",
                    [](const records::Jid& table) { Tables().setToJoinTableId(table); });
  Add<Text>("AppDelegate.leaveTable", [](const Text& table) { Tables().leaveTable(table); });
  Add<Text, bool, int>("AppDelegate.standUpFromTable",
                       [](const Text& table, const bool& now, const int& set) {
                         Tables().standUpFromTable(table, now, set);
                       });
  Add<Text, int>("AppDelegate.selectDesiredSeat", [](const Text& table, const int& seat) {
    Tables().selectDesiredSeat(table, seat);
  });
  Add<Text, Text>("AppDelegate.signalGetPlayerInfo", [](const Text& table, const Text& player) {
    Tables().signalGetPlayerInfo(table, player);
  });
  // The table is read as an address here, so an invalid one is refused before the call; the
  // VonskDemoGame command of the same operation takes it as plain text.
  Add<records::Jid, Text, Text>(
      "AppDelegate.setGameChatAction",
      [](const records::Jid& table, const Text& player, const Text& action) {
        Tables().setGameChatAction(table, player, action);
      });
  Add<Text>("AppDelegate.seeCards", [](const Text& table) { Tables().seeCards(table); });
  Add<Text, int>("AppDelegate.setBet",
                 [](const Text& table, const int& bet) { Tables().setBet(table, bet); });
  Add<Text, int>("AppDelegate.show",
                 [](const Text& table, const int& bet) { Tables().show(table, bet); });
  Add<int>("VonskDemoGame.selectDesiredSeatAtIndex",
           [](const int& seat) { OpenTable()->selectDesiredSeatAtIndex(seat); });
  Add<bool, int>("VonskDemoGame.standUpFromTable",
                 [](const bool& now, const int& set) { OpenTable()->standUpFromTable(now, set); });
  // The temporary shared pointer lasts until leaveTable returns, so the table outlives the call
  // even if leaving drops the other references to it.
  Add<>("VonskDemoGame.leaveTable", [] { OpenTable()->leaveTable(); });
  Add<Text>("VonskDemoGame.signalGetPlayerInfo",
            [](const Text& player) { OpenTable()->signalGetPlayerInfo(player); });
  Add<Text, Text, Text>("VonskDemoGame.setGameChatAction",
                        [](const Text& table, const Text& player, const Text& action) {
                          OpenTable()->setGameChatAction(table, player, action);
                        });
  Add<Text, std::vector<records::Jid>>(
      "MainApp.InviteFriendToPrivateTable",
      [](const Text& table, const std::vector<records::Jid>& friends) {
        hub::Hub().InviteFriendToPrivateTable(table, friends);
      });
  Add<Text>("MainApp.getLeaderboardFriendTableInfo",
            [](const Text& friend_jid) { hub::Hub().getLeaderboardFriendTableInfo(friend_jid); });
  // What a leaderboard row's Info and Join do: Join hands the table over, then leaves the open one.
  Add<Text>("CardTablePort.getLeaderboardFriendTableInfo", [](const Text& friend_jid) {
    Leaderboard().getLeaderboardFriendTableInfo(friend_jid);
  });
  Add<records::Jid>("CardTablePort.setToJoinTableId",
                    [](const records::Jid& table) { Leaderboard().setToJoinTableId(table); });
  Add<>("CardTablePort.LeaveOpenTable", [] { Leaderboard().LeaveOpenTable(); });
  // What the table's own pushes and the hub would bring, where no listener of the game hears them.
  Add<Text, Text>("VonskDemoGame.bootInfoReceived", [](const Text& dealer, const Text& boot) {
    // The event carries the open table's own id, so the command names only the dealer and the
    // boot, both passed on as text.
    const auto table = OpenTable();
    table->addOnIncomingNetworkEvent(
        {.m_event = hub::IncomingNetworkEventForGame::BOOT_INFO_RECEIVED,
         .item = records::BootInfo{
             .tableId_ = table->getTableId(), .dealerIndex_ = dealer, .bootValue_ = boot}});
  });
  // The hub does not listen for the server's table levels; this hands the table hub a list of one,
  // as a level-list reply would, for the lobby's private-table button.
  Add<records::VonskGameLevelStruct>("AppDelegate.OnGetVonskGameLevelsListSuccess",
                                     [](const records::VonskGameLevelStruct& level) {
                                       Tables().OnGetVonskGameLevelsListSuccess({level});
                                     });
  Add<>("TableControllerPort.HandleLoggedOut", [] {
    auto* scene = base::Find<hub::TableControllerPort>();
    if (!scene) throw std::runtime_error("no table is on screen");
    scene->HandleLoggedOut();
  });
  // The connection dropped without the player's asking, as a stuck table request drops it; the
  // hub logs in again on its own.
  Add<>("MainApp.doDisconnect", [] { hub::Hub().doDisconnect(); });
  // The callback is copied into the command, as the constructor's parameter is gone by the time it
  // runs.
  Add<int>("pass", [pass](const int& milliseconds) { pass(milliseconds); });
}

std::optional<std::string> TableCommands::Run(const std::string& name, Words& words) {
  // An unknown name makes at() throw std::out_of_range, outside the wrapper's catch, so ask Knows
  // first. Words read before a failing argument are already gone from the caller's queue.
  return commands_.at(name).run(words);
}

std::string TableCommands::Help() const {
  std::string help =
      "\nThe open table, as its views reach it (after each card-table event the table's state\n"
      "follows on a line of its own):\n\n";
  for (const auto& [name, command] : commands_) {
    // The map yields the commands sorted by name; pass is left out because its line is written by
    // hand below.
    if (name != "pass") help += "  " + command.usage + '\n';
  }
  help +=
      "  pass MILLISECONDS   lets the game's time run on\n"
      "  hold, release       the local server holds the table's replies back, or sends them\n"
      "  reply NAMESPACE [TYPE [CHILDREN]]   what the table answers to that kind of request\n";
  return help;
}

std::string TableCommands::StateLine() {
  const auto table = VonskDemoGame::getInstance();
  if (!table) return "no table";
  std::vector<int> seats;
  for (const auto& [seat, player] : table->ActivePlayers()) {
    // A seat can be listed with a null player; it is left out of the line.
    if (player) seats.push_back(seat);
  }
  // Sorted so that the line does not depend on the order in which ActivePlayers yields the seats.
  std::ranges::sort(seats);
  const auto mine = table->myPlayer();
  // The state is the enum's number. Without a player of one's own chips shows 0, and without a
  // turn index turn shows -1.
  return fmt::format("table {} state={} seat={} chips={} pot={} turn={} seats={}",
                     table->getTableId(), static_cast<int>(table->getGameState()),
                     table->getMyIndex(), mine ? mine->totalChips : 0, table->getMoneyInPot(),
                     table->getCurrentPlayerTurnInfo().m_index.value_or("-1"),
                     fmt::join(seats, ","));
}

}  // namespace card_table
