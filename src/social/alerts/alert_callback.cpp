#include "social/alerts/alert_callback.h"

#include "base/text.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/widgets/friend_picture.h"
#include "social/alerts/alert_manager.h"

namespace social {

using enum records::AlertType;

void AlertCallback::ScrollCellIndex(int index) {
  const auto alert = AlertManager::OfMenu().GetAlert(index);
  alert_ = alert ? *alert : records::Alert{.Type = General};
  node().name = alert_.AlertId;
  // Written by the server, with a friend's name in it that may read from the right.
  Message->SetText(base::InItsDirection(alert_.Message));

  const bool personal = alert_.Type != General;
  // A sender whom no friend list named, as when it was too large to read, still has a name and a
  // picture, but no profile to open.
  ShowFriend(hub::Hub().AlertSender(alert_));
  UserDP->tap_opens_profile = hub::Hub().FriendStore.GetFriend(alert_.FriendId) != nullptr;
  UserDP->node().SetActive(personal);
  UserName->SetVisible(person() != nullptr);
  GiveLifeImage->SetVisible(personal);
  ShowKind();

  GiveLifeButton->SetVisible(alert_.Type == GiveLife);
  ClaimLifeButton->SetVisible(alert_.Type == ClaimLife);
  SeeResultButton->SetVisible(alert_.Type == ChallengeResult);
  InProgressOkButton->SetVisible(alert_.Type == ChallengeInProgress);
}

void AlertCallback::ShowKind() {
  const auto show = [this](const ui::Sprite& picture, std::string label) {
    GiveLifeImage->SetSprite(picture);
    KindLabel->SetText(std::move(label));
  };
  KindLabel->style = alert_.Type == ClaimLife ? claim_label : usual_label;
  switch (alert_.Type) {
    case ChallengeResult:
      return show(ChallengeResultSprite, "BEHOLD !");
    case ChallengeInProgress:
      return show(ChallengeInProgressSprite, "IN PROGRESS...");
    case GiveLife:
      return show(GiveLifeSprite, "DONATE ONE");
    case ClaimLife:
      return show(ClaimLifeSprite, "Redeem " + std::to_string(alert_.ClaimLifeCounter));
    default:
      return show(GiveLifeSprite, "");
  }
}

void AlertCallback::OnButton() {
  AlertManager& tab = AlertManager::OfMenu();
  switch (alert_.Type) {
    case GiveLife:
      return tab.OnGiveLifeClick(alert_);
    case ClaimLife:
      return tab.OnClaimLifeClick(alert_);
    case ChallengeResult:
      return tab.OpenResultPanel(alert_);
    case ChallengeInProgress:
      return tab.OnChallengeProgressOk();
    default:
      return;
  }
}

}  // namespace social
