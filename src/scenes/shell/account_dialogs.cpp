// The two dialogs about who is playing: the social-network logins, and a guest's name.
#include "art/ui/widgets.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/launch/edit_guest_name_manager.h"
#include "shell/launch/login_screen_manager.h"

namespace scenes {

using shell::CommonCanvasManager;

// Fills the LoginScreen layer, which must already be stored in the canvas manager.
// LoginScreenManager goes on the layer itself, so it is shown and hidden together with the dialog.
void BuildLoginScreen(CommonCanvasManager& canvas) {
  using shell::LoginScreenManager;
  constexpr float kButtonWidth = 400;
  auto& screen = canvas.LoginScreen->Add<LoginScreenManager>();
  auto& card = art::Dialog(*canvas.LoginScreen, "Play with friends");
  card.CloseButton().OnClick(canvas, &CommonCanvasManager::OnCloseButton, true);
  art::Image(art::Row(card), art::Picture::kFriends, 130);
  art::Body(card, "Race your friends up the map,\nswap lives and send challenges.");

  auto& facebook = art::Row(card, art::kWideGap);
  screen.FBLoginButton = art::SecondaryButton(facebook, "Login with facebook").Width(kButtonWidth);
  // The manager gets the label as well as the button, so it can change the wording without
  // rebuilding the button.
  screen.FBLoginText = screen.FBLoginButton->label;
  screen.FBLoginGems = art::Amount(facebook, art::Picture::kGem);
  // FBRewards is the node of the gem amount just made, so the label and the node stand for the
  // same piece of the row.
  screen.FBRewards = screen.FBLoginGems->node();

  auto& google = art::Row(card, art::kWideGap);
  screen.GoogleLoginButton = art::DangerButton(google, "Login with google")
                                 .Width(kButtonWidth)
                                 .OnClick(screen, &LoginScreenManager::OnGoogleButton);
  screen.GoogleLoginGems = art::Amount(google, art::Picture::kGem);

  art::LinkButton(art::Row(card), "Like us").OnClick(screen, &LoginScreenManager::OnFacebookLike);
}

// Fills the EditGuestNamePanel layer, which must be stored in the canvas manager beforehand. The
// field starts empty, and the manager holds both it and the warning.
void BuildGuestNameDialog(CommonCanvasManager& canvas) {
  using shell::EditGuestNameManager;
  auto& dialog = canvas.EditGuestNamePanel->Add<EditGuestNameManager>();
  auto& card = art::Dialog(*canvas.EditGuestNamePanel, "Your name");
  card.CloseButton().OnClick(canvas, &CommonCanvasManager::OnCloseButton, true);
  art::Body(card, "What should the other players call you?");
  dialog.GuestName = art::TextField(card, {}, art::Icon::kPerson).Named("GuestName");
  // Caps the name at 30 characters while it is being typed, before OnOkClick sees it.
  dialog.GuestName->character_limit = 30;
  // Submitting from the field runs the same handler as the OK button, so any check on the name
  // belongs in OnOkClick, where both ways in pass through it.
  ui::Connect(dialog.GuestName->Submitted, dialog, &EditGuestNameManager::OnOkClick);
  dialog.ErrorText = art::Warning(card, "Please enter a name.");
  art::PrimaryButton(art::Row(card), "OK")
      .MinWidth(200)
      .OnClick(dialog, &EditGuestNameManager::OnOkClick);
}

}  // namespace scenes
