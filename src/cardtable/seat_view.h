// One seat at the card table: the player who sits there, as a copy of the model's record, with
// the avatar, name and chips that stand over the seat, facing the camera.
#pragma once

#include <string>

#include "cardtable/table_model.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace render {
class Text3D;
}

namespace cardtable {

enum class SEAT_STATE {
  STATE_SIT_HERE = 0,
  STATE_INVITE_FRIEND = 1,
  STATE_PLAYER_SEATED = 2,
  STATE_TOURNAY = 3,
};

class VonskGame3DPlayer : public engine::Component {
 public:
  // Letters of a name that fit over a seat.
  static constexpr int kNameLength = 10;

  // The parts that show the player; the seat's avatar is on its child "Player".
  engine::Handle<render::Text3D> nameText, chipsText;
  engine::Handle<engine::Node> seatedParts, emptyParts, myRing;

  int Index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  const TablePlayer& Player() const { return player_; }
  // A player seats the view and decides whether it is mine; none empties it.
  void setPlayer(TablePlayer player);
  bool isMe() const { return isMe_; }
  void setIsMe(bool me);
  SEAT_STATE state() const { return state_; }

  void initPlayer();
  engine::Node* getChild(std::string_view name) const { return node().FindChild(name); }
  static std::string getFomattedPlayerName(std::string_view name, int count);
  void updateAvtarImage();
  virtual void updateMoneyInPlayerSprite();
  void clearLastState();

  // Nothing shows a seat's chips apart from its player, its state or its timer at this table.
  void setChips() {}
  void initSeat(SEAT_STATE /*state*/, bool /*remove*/) {}
  void stopTurnTimer() {}
  void LoadUserProfile() {}

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void setState(SEAT_STATE state) { state_ = state; }
  void ShowPlayer();
  void OnTapped();

  int index_ = 0;
  TablePlayer player_;
  bool isMe_ = false;
  SEAT_STATE state_ = SEAT_STATE::STATE_SIT_HERE;
};

}  // namespace cardtable
