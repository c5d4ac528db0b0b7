#pragma once

#include "engine/scene/node.h"

namespace ui {
class Label;
}

namespace shell {

// The stake panel, which comes before the friend picker of a challenge. It opens through
// CommonCanvasManager::OpenBiddingPanel, and leaves the stake in the puzzle state.
class BiddingManager : public engine::Component {
 public:
  engine::Template bidTemplate;  // Holds a toggle with a label.
  engine::Handle<engine::Node> BiddingPanel;
  engine::Handle<ui::Label> BiddingAmoutText;

  // For each friend. It begins as the server's challenge cost.
  int SelectedBidGems = 0;

  // Lays out other stakes to choose from.
  void PopulateBids();

  void OnSelectFriends();
  void OnClose();

 private:
  void OnStart() override;

  void SelectedBids(int bid, bool on);
  void SetStake(int gems);
};

}  // namespace shell
