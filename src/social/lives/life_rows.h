// The rows of the lists in which lives pass between friends.
#pragma once

#include "records/lives.h"
#include "social/friend_row.h"

namespace ui {
class Button;
}

namespace social {

// Of the ask slide.
class AskForLifeCallback : public SlideRow {
 public:
  engine::Handle<ui::Button> AFLButton;

  void ScrollCellIndex(int index) override;
  void OnAsk();
};

// Of the alerts screen's request tab.
class AlertRequestLifeCallback : public FriendRow {
 public:
  engine::Handle<ui::Button> RequestButton;

  void ScrollCellIndex(int index) override;
  void OnAsk();
};

// Of the redeem slide.
class RedeemLifeCallback : public SlideRow {
 public:
  engine::Handle<ui::Label> Index;  // How many lives wait.
  engine::Handle<ui::Button> RedeemButton;

  void ScrollCellIndex(int index) override;
  void OnRedeem();

 private:
  records::AskForLifeFriend entry_;
};

// A friend who has asked the player for a life, and can be turned down.
class RequestedLifeFriendCallback : public FriendRow {
 public:
  void ScrollCellIndex(int index) override;
  void OnCancel();
};

}  // namespace social
