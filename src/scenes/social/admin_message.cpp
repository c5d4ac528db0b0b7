// A message from whoever runs the server.
#include "art/ui/widgets.h"
#include "scenes/social/social_screens.h"
#include "social/alerts/admin_message_controller.h"

namespace scenes {

// The controller gets the heading, the text and the button through its fields; no click handler is
// attached here.
void BuildAdminMessage(engine::Node& panel) {
  auto& box = panel.Add<social::AdminMessageController>();
  auto& card = art::Dialog(panel, "", 720);
  box.Heading = card.title;
  art::Bobs(art::Image(art::Row(card), art::Picture::kMail, 110));
  // The limit keeps a long message from pushing the button away.
  box.Message = art::Body(card).Named("AdminText").MaxHeight(280);
  box.OkButton = art::PrimaryButton(art::Row(card), "OK");
}

}  // namespace scenes
