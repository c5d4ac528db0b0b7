#pragma once

#include <gtest/gtest.h>

#include "hub/main_app.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/puzzle_state.h"
#include "social/lives/lives_manager.h"
#include "support/game/board.h"

namespace puzzle {

using support::PixelOf;
using support::TagAt;

// A guest, online, on the world map.
class Playing : public testing::Test {
 protected:
  explicit Playing(support::GameSetup setup = {}) : game(std::move(setup)) {}

  // Past the level's tutorial, if it has one.
  void Open(int world, int level) {
    game.OpenLevel(world, level);
    if (game.CanTap("Got it!")) game.Tap("Got it!");
  }

  void OpenCustom(std::string question, std::string answer = "0,;0,;0,;0,;0,;0,") {
    OpenFromList(game, {std::make_shared<records::PuzzleInfo>(records::PuzzleInfo{
                           .Question = std::move(question), .Solution = std::move(answer)})});
  }

  void AwaitBoard() {
    game.RunUntil([&] { return game.CanTap("Play"); });
  }

  static ButtonGamePlay& Screen() { return engine::MainCameraNode()->Get<ButtonGamePlay>(); }
  static PlayerController& Hero() { return *Screen().playerController; }
  static int Lives() { return social::LivesManager::Instance().GetAmountOfLives(); }
  static bool IsShown(std::string_view name) { return engine::FindByName(name) != nullptr; }

  support::GameDriver game;
};

// A row of seven cubes over a dry one, with a stock of `counts`.
inline std::string RowLevel(std::string counts) {
  return std::string(14, '0') + "0002000" + "1111111" + std::string(21, '0') + ",2,3,6,3,0,R," +
         counts;
}

}  // namespace puzzle
