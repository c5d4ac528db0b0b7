/*
 * Runs short scripts that fill a board, start it and look for the panel of success, or walk into a
 * level. Preparing and walking go through Attempt, which turns an exception into a log line and
 * false, so that an obstacle there does not end the whole run.
 */
#include "monkey/wits.h"

#include "base/log.h"
#include "shell/launch/scene_switcher.h"
#include "support/game/editor.h"
#include "support/game/walks.h"

namespace monkey {
namespace {

using support::GameDriver;

constexpr engine::Seconds kGlance = 0.5s;
constexpr int kGlancesForARun = 120;

bool Attempt(const std::function<void()>& steps) {
  try {
    steps();
    return true;
  } catch (const std::exception& obstacle) {
    base::LogInfo("Monkey: gives up: {}", obstacle.what());
    return false;
  }
}

// Wipes the board, has `prepare` fill it, and presses Play.
bool TryRun(GameDriver& game, std::string_view wipe, void (*prepare)(GameDriver&),
            std::string_view panel_of_success) {
  // The result is ignored, since this button need not be there.
  TryTap(game, "Got it!");
  if (!game.CanTap("Play") || !TryTap(game, wipe)) return false;
  game.RunFor(1s);
  if (!Attempt([&] { prepare(game); }) || !TryTap(game, "Play")) return false;
  // Up to 120 looks of half a second, a minute of game time. Running out is no failure in itself:
  // the panel decides.
  for (int glance = 0; glance < kGlancesForARun && game.CanTap("Stop"); ++glance) {
    game.RunFor(kGlance);
  }
  game.RunFor(2s);
  return engine::FindByName(panel_of_success) != nullptr;
}

}  // namespace

bool TryToWin(GameDriver& game) {
  return shell::IsPlayInFront() && TryRun(game, "Reset", support::PlaceAnswer, "Winpanel");
}

bool TryToBuild(GameDriver& game) {
  return shell::IsEditorInFront() && TryRun(game, "Clear", support::BuildFirstLevel, "SavePanel");
}

void TryToEnterLevel(GameDriver& game, int world) {
  Attempt([&] {
    WalkToLevelMap(game, world);
    WalkIntoLevel(game);
  });
}

}  // namespace monkey
