// What the tests of the friends' screens share: a player of the social network, among the local
// server's sample friends.
#pragma once

#include <gmock/gmock.h>

#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "social/lives/lives_manager.h"
#include "support/game/game_driver.h"

namespace social {

using hub::Hub;

inline shell::CommonCanvasManager& Canvas() { return shell::CommonCanvasManager::Instance(); }

class FriendsTest : public testing::Test {
 protected:
  struct Figures {
    std::string name;
    std::string gems;
    std::string level;
  };

  explicit FriendsTest(std::string server_data = "")
      : game({.network = support::Network::kSocial, .server_data = std::move(server_data)}) {
    game.RunFor(1s);
  }

  static int LivesLeft() { return LivesManager::Instance().GetAmountOfLives(); }
  static void SpendLives(int count) {
    while (count-- > 0) LivesManager::Instance().DecreaseLife();
  }

  // In place of the sample friends. Each one's name is also the id.
  static void SetFriends(const std::vector<Figures>& friends) {
    records::FriendList store;
    for (const auto& [name, gems, level] : friends) {
      store.push_back(
          std::make_shared<records::Friend>(records::Gender{}, name, name, name + "@game.example"));
      store.back()->Money = gems;
      store.back()->Level = level;
    }
    Hub().FriendStore.Replace(std::move(store));
  }

  // Lets the screen's movements and the server's answers arrive.
  void TapAndWait(std::string_view target, int index = 0) {
    game.Tap(target, index);
    game.RunFor(0.6s);
  }

  support::GameDriver game;
};

}  // namespace social
