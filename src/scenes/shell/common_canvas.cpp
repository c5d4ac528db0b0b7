/*
 * Builds the shared canvas from the back to the front: the header, the retry window, then an
 * overlay with the panels, the cover, the spinner, the notifications and the message box. The
 * shared panels are made in two passes. AddSharedPanels creates the hidden layers and stores them
 * in CommonCanvasManager, and FillSharedPanels then hands them to their builders. The second pass
 * dereferences what the first one stored, so the two cannot be swapped.
 */
#include "scenes/shell/common_canvas.h"

#include "art/ui/widgets.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "scenes/challenges/challenge_screens.h"
#include "scenes/play/play_half.h"
#include "scenes/shell/shared_panels.h"
#include "scenes/social/social_screens.h"
#include "scenes/stand_ins/stand_ins.h"
#include "scenes/store/store_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/loading_manager.h"
#include "social/lives/lives_manager.h"

namespace scenes {
namespace {

using engine::Node;
using shell::CommonCanvasManager;

// Above the canvases of the menu, the play screen and the editor.
constexpr int kCanvasOrder = 100;
constexpr float kSpinnerSize = 84;

// A panel covers the whole screen, so it starts hidden and waits to be opened.
Node& Panel(Node& parent, std::string name) { return art::Layer(parent, std::move(name)).Hidden(); }

// They are siblings, and the one opened last comes to the front.
void AddSharedPanels(CommonCanvasManager& canvas, Node& overlay) {
  // The panels get a parent of their own, so bringing one to the front reorders it only among the
  // others. It cannot rise above the cover, the spinner or the notifications, which are later
  // siblings of this node.
  Node& panels = art::Layer(overlay, "Panels");
  canvas.FriendsLevelPanel = Panel(panels, "FriendsLevelPanel");
  canvas.StoryPanel = Panel(panels, "StoryPanel");
  canvas.UserInfoPanel = Panel(panels, "UserInfoPanel");
  canvas.StorePanel = Panel(panels, "StorePanel");
  canvas.WebViewPanel = Panel(panels, "WebViewPanel");
  canvas.ChallengeTrackingPanel = Panel(panels, "ChallengeTrackingPanel");
  canvas.ChallengePanel = Panel(panels, "ChallengePanel");
  canvas.BiddingPanel = Panel(panels, "BiddingPanel");
  canvas.ChallengePopUp = Panel(panels, "ChallengePopUp");
  canvas.LoginScreen = Panel(panels, "LoginScreen");
  canvas.EditGuestNamePanel = Panel(panels, "EditGuestNamePanel");
  canvas.ConnectionErrorPanel = Panel(panels, "ConnectionErrorPanel");
  canvas.QuitPanel = Panel(panels, "QuitPanel");
  canvas.AdminMessagePanel = Panel(panels, "AdminMessagePanel");
  canvas.InvitePanel = Panel(panels, "InvitePanel");
  // The invite picker is filled at once, as are the share sheet and the video below. Those two
  // have no field in the canvas manager, so their nodes go straight to their builders.
  BuildInvitePicker(canvas, *canvas.InvitePanel);
  BuildShareSheet(Panel(panels, "ShareSheet"));
  BuildPlaceholderVideo(Panel(panels, "Video"));
}

// Builders that take the canvas find their layer in its fields and may register more there; those
// that take a node need only the layer. A new panel needs a line in AddSharedPanels before it can
// be filled here.
void FillSharedPanels(CommonCanvasManager& canvas) {
  BuildLevelPreview(canvas);
  BuildStoryPanel(canvas);
  BuildLoginScreen(canvas);
  BuildGuestNameDialog(canvas);
  BuildConnectionErrorPanel(canvas);
  BuildConfirmDialog(canvas);

  BuildProfile(*canvas.UserInfoPanel);
  BuildStore(*canvas.StorePanel);
  BuildWebView(*canvas.WebViewPanel);
  BuildStakePanel(*canvas.BiddingPanel);

  BuildChallengeLog(canvas);
  BuildFriendPicker(canvas);
  BuildChallengePopUp(canvas);

  BuildAdminMessage(*canvas.AdminMessagePanel);
  BuildAskForHelp(canvas);
}

// Neither the plate nor the wheel takes touches, so the spinner itself blocks nothing beneath it.
// Loading goes on the wheel alone, while the returned node is the whole plate, so hiding it hides
// both.
Node& Spinner(Node& parent, std::string name) {
  auto& plate = art::Glass(parent).Named(std::move(name)).Padding(art::kGap).TakesTouches(false);
  auto& wheel = art::Image(plate, ui::Sprite::Asset("shell/spinner.svg"), kSpinnerSize);
  wheel.TakesTouches(false).node().Add<shell::Loading>();
  return plate.Hidden();
}

void BuildSpinner(Node& canvas) {
  Node& layer = art::Layer(canvas, "Spinner");
  auto& spinner = layer.Add<shell::LoadingManager>();
  const render::BoxStyle veil{.color = art::palette::kNight.WithAlpha(0.25f)};
  auto& back = ui::Add<ui::Box>(layer, "SpinnerBackPanel", veil).Fill().Hidden();
  // The veil is switched off twice, by its hidden node and by its disabled box. Both have to be
  // turned on before it shows.
  back.SetEnabled(false);
  spinner.BackPanel = back.node();
  spinner.LoadingImage = Spinner(layer, "LoadingImage");
  spinner.LoggedOutLoadingImage = Spinner(layer, "LoggedOutLoadingImage");
}

}  // namespace

void BuildCommonCanvas(Node& scene, Node& lives) {
  Node& node = art::Canvas(scene, "CommonCanvas", kCanvasOrder);
  auto& canvas = node.Add<CommonCanvasManager>();
  canvas.DefaultUserDPSprite = art::Symbol(art::Picture::kAvatar).texture;
  node.Add<shell::NotificationQueueManager>();

  // From the back to the front.
  BuildHeader(canvas, lives.Get<social::LivesManager>());

  BuildRetryWindow(node);
  // BuildRetryWindow adds the controller to this node and sets its two panels, so they can be
  // copied to the canvas manager only after that call.
  canvas.RetryPanel = node.Get<puzzle::RetryAndAFHController>().RetryPanel;
  canvas.AskForHelppanel = node.Get<puzzle::RetryAndAFHController>().AskForHelpPanel;

  // Tied to no camera, so that not even a film with a camera of its own can cover a dialog.
  Node& overlay = art::Canvas(node, "Overlay", kCanvasOrder);
  AddSharedPanels(canvas, overlay);
  FillSharedPanels(canvas);

  canvas.CoverScreen = ui::Add<ui::Image>(overlay, "CoverScreen").Fill();
  // The node stays active and only its image is off, so enabling the image is enough to show the
  // cover. The spinner is added later and therefore appears above it.
  canvas.CoverScreen->SetEnabled(false);
  BuildSpinner(overlay);
  canvas.NotificationPanel = Panel(overlay, "NotificationPanel");
  BuildMessageBox(canvas);
}

}  // namespace scenes
