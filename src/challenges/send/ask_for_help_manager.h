#pragma once

#include <array>

#include "engine/scene/component.h"

namespace challenges {

// The stake panel for a player who is stuck on a level and passes it on to friends. The stake is
// only shown: the server decides what a challenge costs.
class AskForHelpManager : public engine::Component {
 public:
  static constexpr std::array biddingGems{5, 10, 15};

  int SelectedBidGems = biddingGems.front();

  // The toggle of that many gems has changed.
  void SelectedBids(int gems, bool isOn);
  void OnSelectFriends();
  void OnClose();

 private:
  void OnEnable() override { SelectedBids(SelectedBidGems, true); }
  // It does not come back with the panel that it was opened from.
  void OnDisable() override { OnClose(); }
};

}  // namespace challenges
