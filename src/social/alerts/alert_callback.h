#pragma once

#include "engine/ui/sprite.h"
#include "records/alert.h"
#include "social/friend_row.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace social {

// A row of the alerts list: whom it is about, what kind it is, and the one button for that kind.
class AlertCallback : public FriendRow {
 public:
  engine::Handle<ui::Label> Message;
  engine::Handle<ui::Image> GiveLifeImage;  // The picture of the alert's kind.
  engine::Handle<ui::Label> KindLabel;      // On that picture.
  engine::Handle<ui::Button> GiveLifeButton, ClaimLifeButton, SeeResultButton, InProgressOkButton;
  ui::Sprite ChallengeResultSprite, ChallengeInProgressSprite, GiveLifeSprite, ClaimLifeSprite;
  render::TextStyle usual_label, claim_label;

  void ScrollCellIndex(int index) override;
  // For each of the four buttons.
  void OnButton();

 private:
  void ShowKind();

  records::Alert alert_;
};

}  // namespace social
