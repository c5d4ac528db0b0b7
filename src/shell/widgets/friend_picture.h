#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace records {
class Friend;
}

namespace shell {

// Asks the server for the card that holds a player's picture, after those already asked for.
void RequestPicture(const records::Friend& person);

// Puts a player's picture into the image on its node. A missing one is asked of the server and
// shown when it comes, unless the image has gone on to somebody else by then. If the node is also
// a button, a tap opens that player's profile.
class FriendPicture : public engine::Component {
 public:
  // A friend or the current user. Null gives the default picture, and a tap that does nothing.
  void Show(std::shared_ptr<records::Friend> person);
  // For a button on another node.
  void OpenProfile();

  // As it is at the tap.
  bool tap_opens_profile = true;

 private:
  void OnEnable() override;
  void Paint();

  std::shared_ptr<records::Friend> person_;
  base::Subscription watching_;
};

}  // namespace shell
