#pragma once

#include <memory>

#include "engine/ui/recycling_list.h"

namespace records {
class Friend;
}
namespace shell {
class FriendPicture;
}
namespace ui {
class Label;
}

namespace challenges {

// A row of the friend picker.
class ChallengeFriendCallback : public ui::ListCell {
 public:
  engine::Handle<shell::FriendPicture> UserDP;
  engine::Handle<ui::Label> Index, CreatorName, WorldName, Level, GemsCount;
  // One of the three is shown: for a friend who can be picked, one who is, and one who already has
  // this level as a challenge.
  engine::Handle<engine::Node> ButtonChallenge, ButtonAlreadyChallenged;
  engine::Handle<ui::Label> Status;

  void ScrollCellIndex(int index) override;
  void ChallengeFriend();

 private:
  std::shared_ptr<records::Friend> person_;
};

}  // namespace challenges
