/*
 * Leads a player's session from screen to screen through taps, drags and the back key, reading the
 * game's state only to know where it stands. The walks chain together: WinNextLevel goes from the
 * world map to a level map, into a level, wins it and returns by WalkHome. Fixed waits of game
 * time let animations settle between steps, and TryTap deals with the screens that may or may not
 * appear.
 */
#include "support/game/walks.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/scene/time.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/loading_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/maps/level_map_tags.h"
#include "shell/menu/menu_controller.h"
#include "state/levels/built_in_levels.h"
#include "support/game/editor.h"
#include "support/game/screen.h"

namespace support {
namespace {

using engine::Vec2;
using records::MenuState;
using shell::CommonCanvasManager;
using shell::MenuController;

constexpr engine::Seconds kGlance = 0.5s;
// Longer than every time-out and retry of a login put together.
constexpr engine::Seconds kLongestWayHome = 200s;

// An open common panel means the menu is not usable, even if its state matches.
bool IsMenuAt(MenuState state) {
  return shell::IsMenuInFront() && MenuController::GetCurrentMenuState() == state &&
         CommonCanvasManager::Instance().commonPanelStack.Empty();
}

bool IsWorldMapUsable(const GameDriver& game) {
  return IsMenuAt(MenuState::SelectWorld) && engine::TimeScale() == 1 &&
         !shell::LoadingManager::Instance().isRotating && game.CanTap("Settings");
}

// One step at a time, as WalkHome checks after each whether it has arrived. A skippable scene
// comes first, then the question that leaving a level raises, and the back key last.
void StepHomewards(GameDriver& game) {
  if (TryTap(game, "Skip")) return;
  if (!shell::IsMenuInFront() && TryTap(game, "Yes")) return;
  // At the top of the menu the back key would only ask whether to quit.
  if (!IsMenuAt(MenuState::SelectWorld) && !IsMenuAt(MenuState::LogIn)) game.Back();
}

// Through the sky, by a part of the screen's width.
void Swipe(GameDriver& game, float part) {
  const Vec2 size = engine::ScreenSize();
  game.Drag(size * Vec2(0.5f - part / 2, 0.75f), size * Vec2(0.5f + part / 2, 0.75f), 1s);
  game.RunFor(1s);
}

void BringIntoSight(GameDriver& game, const std::string& world) {
  constexpr float kOneWorld = 0.3f;
  // Searches one way for up to kWorldCount + 1 swipes, then the other way. Once the world can be
  // tapped, neither loop swipes again.
  for (const float swipe : {kOneWorld, -kOneWorld}) {
    for (int swipes = 0; swipes <= state::kWorldCount && !game.CanTap(world); ++swipes) {
      Swipe(game, swipe);
    }
  }
}

}  // namespace

// Taps the topmost match, and looks only once.
bool TryTap(GameDriver& game, std::string_view target) {
  const auto points = TapPoints(target);
  if (!points.empty()) game.TapAt(points.front());
  return !points.empty();
}

void WalkToLevelMap(GameDriver& game, int world) {
  const std::string name = fmt::format("World {}", world + 1);
  game.RunFor(1s);  // The map glides to the highest world.
  BringIntoSight(game, name);
  game.Tap(name);
  game.RunUntil([] { return MenuController::GetCurrentMenuState() == MenuState::SelectPuzzle; });
  game.RunFor(1s);
  // The extra second is spent only if there was something to skip.
  if (TryTap(game, "Skip")) game.RunFor(1s);
  if (CommonCanvasManager::Instance().StoryPanel->Active()) game.Back();
}

void WalkIntoLevel(GameDriver& game) {
  game.RunFor(1s);  // The map glides to the next level.
  std::optional<Vec2> furthest;
  // Furthest means furthest to the right on the screen, among the unlocked levels that a tap can
  // reach.
  for (const engine::Node* level : engine::FindAllByTag(shell::kLevelUnlockedTag)) {
    const auto point = TapPoint(*level);
    if (point && (!furthest || point->x > furthest->x)) furthest = point;
  }
  if (!furthest) throw std::runtime_error("No open level is in sight");
  game.TapAt(*furthest);
  game.Tap("Play");
  AwaitBoard(game);
}

void AwaitBoard(GameDriver& game) {
  game.RunUntil([&] {
    // Tried in every check, since the tutorial may appear at any moment and cover Play.
    TryTap(game, "Got it!");
    return shell::IsPlayInFront() && game.CanTap("Play");
  });
}

void WinNextLevel(GameDriver& game, int world) {
  WalkToLevelMap(game, world);
  WalkIntoLevel(game);
  WinLevel(game);
  WalkHome(game);
}

void MakeLevel(GameDriver& game, int variant) {
  OpenEditor(game);
  game.RunFor(1s);
  TryTap(game, "Got it!");
  // Each set bit of `variant` builds in one column of row 1: 5, binary 101, fills columns 0 and 2,
  // and 0 adds nothing. The loop ends when no higher bit is left.
  for (int column = 0; variant >> column; ++column) {
    if (variant >> column & 1) Use(game, puzzle::Tool::Build, {1, column});
  }
  BuildFirstLevel(game);
  WinTestRun(game);
}

void WalkHome(GameDriver& game) {
  // Counts only the glances, not the frames that the taps and keys take, so about 400 steps are
  // tried before it gives up.
  for (engine::Seconds spent = 0s; !IsWorldMapUsable(game); spent += kGlance) {
    if (spent > kLongestWayHome) {
      throw std::runtime_error(fmt::format(
          "There is no way back to the world map. The menu is at {} (time scale {}, spinner {}, "
          "settings {}), and the screen shows: {}",
          base::NameOf(MenuController::GetCurrentMenuState()), engine::TimeScale(),
          shell::LoadingManager::Instance().isRotating, game.CanTap("Settings"),
          base::Join(game.Texts(), " | ")));
    }
    StepHomewards(game);
    game.RunFor(kGlance);
  }
}

}  // namespace support
