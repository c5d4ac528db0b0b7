/*
 * Sets up a logged-in player with two friends on a local server, so that challenges can be sent
 * both ways. The friends act straight on the server, and the helpers then run the game until it
 * has caught up.
 */
#pragma once

#include <gmock/gmock.h>

#include "challenges/challenges_time_counter.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/puzzle_state.h"
#include "support/game/game_driver.h"
#include "support/player/player.h"

namespace challenges {

using Outcome = records::CompletedChallenge::Type;
using Side = records::ChallengedPuzzleType;

// A social player with 50 gems, and two friends who are online: Ann and Bob.
class WithFriends : public testing::Test {
 protected:
  // With 27 hours per challenge, a fresh countdown reads 26:59 a moment after it starts.
  explicit WithFriends(std::string server_data = R"({"greeting": null, "challenge_hours": 27})")
      : game({.network = support::Network::kSocial, .server_data = std::move(server_data)}) {
    game.Restart();  // To learn of the two.
    game.RunUntil([] { return hub::Hub().FriendStore.GetFriend("bob") != nullptr; });
    me = hub::Hub().CurrentUser()->FriendId();
  }

  static shell::CommonCanvasManager& Canvas() { return shell::CommonCanvasManager::Instance(); }

  // Lets whatever the server has pushed arrive.
  void Settle() {
    hub::Hub().GetChallengeLogCount();
    game.RunFor(0.2s);
  }

  void ReceiveFrom(local_server::Player& sender, const std::string& puzzle) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(sender.Challenge(me, puzzle), "");
    Settle();
  }

  void SetOnline(bool online) {
    game.network.SetReachable(online);
    // Login follows reachability with a delay, so a request made before this wait could still meet
    // the old state.
    game.RunUntil([&] { return hub::Hub().IsLoggedIn() == online; });
    game.RunFor(0.5s);
  }

  // The order of these members matters: the players are built from the game's server, and the
  // levels are fetched through ann.
  support::GameDriver game;
  local_server::Player ann{game.server(), "ann"};
  local_server::Player bob{game.server(), "bob"};
  const records::PuzzleList levels = *ann.Levels("TOPRATED");
  const std::string level = levels.at(0)->PuzzleId;
  const std::string other_level = levels.at(1)->PuzzleId;
  std::string me;
};

}  // namespace challenges
