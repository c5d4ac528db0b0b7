// The lobby's private-table panel: the table levels that the server offers, each with its boot,
// blind rounds, highest bet and pot limit, and a lock on those the player may not use. It opens no
// table, since nothing in the game asks the server for one.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cardtable {

class PrivateTablePanel : public engine::Component {
 public:
  // A row of the labels "Boot", "Blinds", "MaxBet" and "PotLimit", and a "Locked" sign.
  engine::Template levelRow;
  engine::Handle<engine::Node> levelList;

  void Close() { node().SetActive(false); }

 private:
  // The levels as the table hub holds them now.
  void OnEnable() override;
};

}  // namespace cardtable
