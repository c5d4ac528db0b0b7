/*
 * Plays one seeded run: it prepares the game, performs weighted random actions until the planned
 * number is reached or something throws, and returns the counts with the fault. The setup, the
 * hand and the surroundings share one generator, so adding, removing or reordering a draw changes
 * what a seed plays. After an action the run may let time pass, draw the screen or restart the
 * game, and then looks for logged exceptions. Going home also compares the saved progress with
 * what was seen before, and the last action always ends with it.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <glm/geometric.hpp>
#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "hub/main_app.h"
#include "monkey/hand.h"
#include "monkey/surroundings.h"
#include "monkey/wits.h"
#include "scenes/cardtable/table_scene.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"
#include "support/game/card_table.h"
#include "support/game/shortcuts.h"
#include "support/game/walks.h"
#include "support/log_watch.h"

namespace monkey {
namespace {

using support::Network;

constexpr int kActionsBetweenDrawings = 10;

// The seed itself picks the network: 1 % 3 is 1, a guest, and three seeds in a row cover all
// three. The braces evaluate their values from first to last, so the server data is drawn before
// `seasoned`.
support::GameSetup SetupFor(const Plan& plan, Dice& dice) {
  constexpr Network kNetworks[] = {Network::kOffline, Network::kGuest, Network::kSocial};
  return {.network = kNetworks[plan.seed % std::size(kNetworks)],
          .server_data = dice.OneOf({"", R"({"purse": {"gems": 2000}})",
                                     R"({"purse": {"gems": 0, "first_step": 0, "solve": 0}})",
                                     R"({"purse": {"gems": 500}, "settings": {
                "store_tabs": "Lives,Hints,Gems,Characters,Combo,Free", "return_life": "false",
                "show_login_button": "true", "is_new_world_available": "true"}})"}),
          .seasoned = dice.OneIn(2),
          .draw = plan.draw};
}

class Monkey {
 public:
  explicit Monkey(const Plan& plan) : plan_(plan) {}

  Outcome Play() {
    try {
      Settle();
      while (outcome_.actions < plan_.actions) Act();
    } catch (const std::exception& fault) {
      outcome_.fault = fault.what();
    }
    // Filled in after the catch, so that a run cut short by a fault reports it too.
    outcome_.things_touched = hand_.Variety();
    return outcome_;
  }

 private:
  struct Action {
    const char* name;
    int weight;
    std::function<void()> perform;
  };

  void Settle() {
    base::SeedRandom(plan_.seed);
    // Two runs in three start with a call to unlock levels in one random world; the others keep
    // what the setup gave them.
    if (!dice_.OneIn(3)) {
      const int world = dice_.Below(state::kWorldCount);
      game_.UnlockLevels(world, dice_.OneOf({0, 9, 25, 48, 49}));
    }
    game_.setup.wait_for_menu = false;
    game_.instant_network = plan_.instant_network;
    around_.ChangePace();
  }

  void Act() {
    // Comes before everything else, so that a time limit set by the caller also covers sitting
    // down at the table.
    plan_.before_action();
    if (plan_.at_table) SitAtTable();
    const Action& action = *dice_.Weighted(actions_, &Action::weight);
    // Counted before it is performed, so an action that throws is included in the total and its
    // number is already in the log.
    base::LogInfo("Monkey: {} {}", ++outcome_.actions, action.name);
    action.perform();
    if (dice_.OneIn(2)) game_.RunFor(engine::Seconds(dice_.Between(0, 0.5f)));
    if (plan_.draw && dice_.OneIn(kActionsBetweenDrawings)) {
      base::Use<render::Renderer>().Draw(engine::Stage::Current());
    }

    if (outcome_.actions == plan_.actions) GoHome();
    if (game_.WantsToQuit()) around_.Restart();
    // Read last, to catch what was logged on the way home or during a restart as well. Only the
    // first exception becomes the fault.
    if (const auto logged = log_.Exceptions(); !logged.empty()) throw std::runtime_error(logged[0]);
  }

  bool AtTable() const { return engine::Scenes().ActiveName() == scenes::kTableScene; }

  // Opens the table again whenever the game has left it, with a few players of its own.
  void SitAtTable() {
    if (AtTable() || !hub::MainApp::m_mainApp || !hub::Hub().IsLoggedIn()) return;
    // From the world map, to which the table leads back.
    const auto* menu = shell::MenuController::Find();
    if (!menu || menu->GetCurrentMenuState() != records::MenuState::SelectWorld) return;
    base::LogInfo("Monkey: sits at the table");
    support::OpenTableScene(game_);
    const int seats = dice_.OneOf({2, 5, 9});
    // The upper bound is included: for 5 seats the draw gives 0 to 5.
    support::OpenCardTable(
        game_, seats, dice_.Below(seats + 1),
        {{1, "ada", "Adaeze"}, {2, "bo", "Bruno Esteves"}, {5, "cy", "Cyrielle"}});
  }

  // Taps `target` once it holds still, as a player would. While the server is away the dialog that
  // waits for it may come back over the target at any frame; then the back key closes it again.
  void TapUnlessCovered(std::string_view target) {
    constexpr float kStill = 1.5f;
    constexpr int kFrames = 60;
    std::optional<engine::Vec2> point;
    // The first frame only notes the position, so a tap needs two frames in a row less than 1.5
    // apart. A target that moves from x = 100 to 110 and then to 110.5 is tapped on the third
    // look. After 60 frames, or once it cannot be tapped, nothing happens.
    for (int frame = 0; frame < kFrames && game_.CanTap(target); ++frame) {
      const engine::Vec2 now = game_.PointOf(target);
      if (point && glm::distance(*point, now) < kStill) return game_.TapAt(now);
      point = now;
      game_.Frame();
    }
  }

  // At the table the back key must lead out of it, whatever is open: it closes each dialog, and
  // then leaves the table, or opens the menu that leaves it.
  void LeaveTable() {
    constexpr int kEnoughPresses = 12;
    for (int press = 0; press < kEnoughPresses && AtTable(); ++press) {
      hand_.PressBack();
      game_.RunFor(0.3s);
      TapUnlessCovered("Back to lobby");
    }
    if (!AtTable()) return;
    std::string shown;
    for (const std::string& text : game_.Texts()) shown += " | " + text;
    // The texts on the screen go into the fault, to show which dialog or menu held the player
    // there.
    throw std::runtime_error("The back key does not lead out of the card table, which shows" +
                             shown);
  }

  void GoHome() {
    base::LogInfo("Monkey: goes home");
    // A finger left down by Hold would otherwise still be pressed during the walk.
    hand_.Lift();
    if (plan_.at_table && AtTable()) LeaveTable();
    // Minutes of game time could pass before a real answer comes.
    game_.instant_network = true;
    WalkHome(game_);
    CheckProgress();
    // An exception above skips this line, but it also ends the run, as Play catches it outside its
    // loop.
    game_.instant_network = plan_.instant_network;
  }

  void GoPlay() {
    GoHome();
    const int highest = std::min(hub::Hub().HighestUnlockedWorld, state::kWorldCount - 1);
    // One time in four any world from 0 up to and including the highest, otherwise the highest
    // itself.
    TryToEnterLevel(game_, dice_.OneIn(4) ? dice_.Below(highest + 1) : highest);
  }

  void CheckProgress() {
    const auto& user = hub::Hub().CurrentUser();
    if (!user) return;
    for (int world = 0; world < state::kWorldCount; ++world) {
      const auto stored = shell::PuzzleState().GetSavedProgress(world, user->FriendId());
      const int solved = stored ? stored->Level + 1 : 0;
      // The exchange stores the new count and returns the former one, so 3 after 5 throws. A
      // player seen for the first time starts from zeros. Counts are kept by player, so a change
      // of player does not look like a loss.
      if (solved < std::exchange(solved_[user->FriendId()][world], solved)) {
        throw std::runtime_error(fmt::format("Progress in world {} was lost", world + 1));
      }
    }
  }

  void UseWits() {
    hand_.Lift();
    outcome_.wins += TryToWin(game_);
    outcome_.levels_made += TryToBuild(game_);
  }

  const Plan& plan_;
  support::LogWatch log_;
  // Members are built in this order, which matters: the setup of the game draws from the dice, and
  // the hand and the surroundings take references to both. The surroundings also read the
  // network's state from the game as they are built.
  Dice dice_{plan_.seed};
  support::GameDriver game_{SetupFor(plan_, dice_)};
  Hand hand_{game_, dice_};
  Surroundings around_{game_, dice_};
  std::map<std::string, std::array<int, state::kWorldCount>> solved_;  // By player.
  Outcome outcome_;

  // Weights are relative to their sum, now 2030: taps make up about 54% of the actions, and
  // maintenance is switched about once in 2000. Ending the outages weighs 50 against 13 for the
  // three switches that cause them. The lambdas hold `this`, so a Monkey must stay where it was
  // built.
  const std::vector<Action> actions_{
      {"taps", 1100, [this] { hand_.TapSomething(); }},
      {"taps twice", 80, [this] { hand_.TapTwice(); }},
      {"taps anywhere", 120, [this] { hand_.TapAnywhere(); }},
      {"drags", 160, [this] { hand_.Drag(); }},
      {"holds", 50, [this] { hand_.Hold(); }},
      {"turns the wheel", 30, [this] { hand_.TurnWheel(); }},
      {"presses Back", 100, [this] { hand_.PressBack(); }},
      {"types", 50, [this] { hand_.Type(); }},
      {"waits", 60, [this] { game_.RunFor(engine::Seconds(dice_.Between(0.5f, 3))); }},
      {"thinks", 80, [this] { UseWits(); }},
      {"has had enough", 10, [this] { GoHome(); }},
      {"wants to play", 6, [this] { GoPlay(); }},
      {"pauses", 16, [this] { around_.Pause(); }},
      {"jumps the clock", 16, [this] { around_.JumpClock(); }},
      {"resizes the window", 4, [this] { around_.ResizeWindow(); }},
      {"changes pace", 10, [this] { around_.ChangePace(); }},
      {"switches the network", 8, [this] { around_.SwitchNetwork(); }},
      {"switches the server", 4, [this] { around_.SwitchServer(); }},
      {"switches maintenance", 1, [this] { around_.SwitchMaintenance(); }},
      {"ends the outages", 50, [this] { around_.Mend(); }},
      {"pushes from the server", 16, [this] { around_.PushFromServer(); }},
      {"pushes from a table", 24, [this] { around_.PushFromTable(); }},
      {"hears a busy table", 16, [this] { around_.PushManyFromTable(); }},
      {"acts as a friend", 16, [this] { around_.ActAsFriend(); }},
      {"restarts", 3, [this] { around_.Restart(); }},
  };
};

}  // namespace

Outcome Play(const Plan& plan) { return Monkey(plan).Play(); }

}  // namespace monkey
