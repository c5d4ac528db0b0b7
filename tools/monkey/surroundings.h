// What happens to the game from outside: to the device, the network and the server.
#pragma once

#include "monkey/dice.h"
#include "support/game/game_driver.h"

namespace monkey {

class Surroundings {
 public:
  Surroundings(support::GameDriver& game, Dice& dice)
      : game_(game), dice_(dice), usually_online_(game.network.IsReachable()) {}

  void Pause();
  void Restart();
  void JumpClock();
  void ResizeWindow();
  void ChangePace();
  void SwitchNetwork();
  void SwitchServer();
  void SwitchMaintenance();
  // Ends every outage, so that most of a run is spent with the server in reach.
  void Mend();
  void PushFromServer();
  // What a card table would push, or a stranger in its place: no screen shows a table, but its
  // model follows them all.
  void PushFromTable();
  // Several at once, as a busy table sends them, which the game takes in one frame.
  void PushManyFromTable();
  void ActAsFriend();

 private:
  std::string SomeLink();

  support::GameDriver& game_;
  Dice& dice_;
  const bool usually_online_;
  bool server_runs_ = true;
  bool in_maintenance_ = false;
};

}  // namespace monkey
