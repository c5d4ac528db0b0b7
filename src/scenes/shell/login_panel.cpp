// What the player looks at while the game signs in.
#include "art/ui/widgets.h"
#include "scenes/shell/menu_half.h"
#include "scenes/shell/title_art.h"
#include "shell/launch/login_activity.h"

namespace scenes {

// Fills the LoginPanel of the menu and hands LoginActivity the parts it switches between. At first
// only the title picture and the status text are in view; the progress, both login buttons and the
// error layer start hidden.
void BuildLoginPanel(const MenuHalf& half) {
  using shell::LoginActivity;
  engine::Node& panel = *half.menu.LoginPanel;
  auto& login = panel.Add<LoginActivity>();
  BuildTitlePicture(panel);
  login.LoggingImage = BuildTitleProgress(panel).Hidden().node();

  auto& foot = art::Corner(panel, ui::kBottom);
  login.LoggingText = art::OutlinedText(foot).Named("LoggingText");
  // This login goes through the menu's shared button handler with its type as the argument, while
  // the guest login calls LoginActivity directly.
  login.facebookButton = art::SecondaryButton(foot, "Login with facebook")
                             .OnClick(half.buttons, &shell::MenuButtonController::OnLogin,
                                      records::LoginType::FACEBOOK)
                             .Hidden()
                             .node();
  login.guestButton = art::PrimaryButton(foot, "Play as guest")
                          .OnClick(login, &LoginActivity::LoginAsGuestClicked)
                          .Hidden()
                          .node();

  // The layer is added last, so it covers the buttons and the progress. Its card sets up no close
  // button, which leaves Cancel and Retry as the answers.
  login.NetworkErrorPanel = art::Layer(panel, "NetworkErrorPanel").Hidden().node();
  auto& card = art::Dialog(*login.NetworkErrorPanel, "Oops!");
  art::Image(art::Row(card), art::Picture::kOffline, 140);
  art::Body(card, "Cannot connect to internet.");
  auto& answers = art::Row(card, art::kWideGap);
  art::DangerButton(answers, "Cancel").OnClick(login, &LoginActivity::OnCanelButton);
  art::PrimaryButton(answers, "Retry").OnClick(login, &LoginActivity::OnRetryButton);
}

}  // namespace scenes
