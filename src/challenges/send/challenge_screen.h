#pragma once

#include <string>

#include "engine/scene/component.h"
#include "records/friend.h"

namespace challenges {

class ChallengeUIManager;

// The challenge tab's dealings with the server: it gets the picker its friends, and acts on the
// answer to a challenge sent.
class ChallengeScreen : public engine::Component {
 public:
  engine::Handle<ChallengeUIManager> picker;

  void closeLeaderBoard();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLeaderBoardSuccess(records::FriendList friends);
  void OnSendChallengeError(const std::string& error);
  void BuyOptionCallback(bool buy);
  void OnLoginSuccess();
  void CloseWithToast(std::string text);
};

}  // namespace challenges
