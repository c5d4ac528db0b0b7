// The panel stack, and the openers. The canvas's other operations are in canvas_actions.cpp and
// screen_labels.cpp.
#include "shell/canvas/common_canvas_manager.h"

#include "base/log.h"
#include "challenges/log/challenge_tracking_ui_manager.h"
#include "challenges/send/challenge_and_invite_ui_manager.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "hub/main_app.h"
#include "platform/preferences.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/load_user_info.h"
#include "shell/canvas/message_box_controller.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/store/store_controller.h"
#include "social/alerts/admin_message_controller.h"

namespace shell {
namespace {

using challenges::ChallengeAndInviteUIManager;
using records::StoreOptions;
using ChallengeType = ChallengeAndInviteUIManager::ChallengeType;

// The saved key for "story told", where 1 means yes. Changing the text would make existing
// installations tell the story again.
constexpr char kStoryTold[] = "DisplayedWorld1Story";

// True means stop. Asking has a side effect: a refusal is shown to the player at once, so ask once
// per press and not from background work.
bool NetworkRefuses() { return ConnectivityHelper::Instance().IfNetworkError(); }
// The stricter gate, which also turns guests away. It prompts in the same way.
bool SocialRefuses() { return ConnectivityHelper::Instance().IfError(); }

// In the menu the label is the name of the current menu state. With no known screen in front it is
// empty.
std::string OpponentProfileSource() {
  if (IsEditorInFront()) return "LevelMaking";
  if (IsPlayInFront()) return "GamePlay";
  return std::string(IsMenuInFront() ? base::NameOf(MenuController::currentMenuState) : "");
}

// Lives and Gems have click events of their own, while the home first click is sent for every tab,
// for example "store: Gems". The balance goes out only when there is a current user.
void ReportStoreOpened(StoreOptions tab, bool from_paywall) {
  auto& analytics = AnalyticsHelper::Instance();
  if (tab == StoreOptions::Lives) analytics.TrackEvent(events::kHudLifeClick);
  if (tab == StoreOptions::Gems) {
    analytics.TrackEvent(events::kHudGemsClick);
    if (const auto& user = hub::Hub().CurrentUser()) {
      analytics.StoreEvent(events::kStoreButtonClicked,
                           from_paywall ? "Paywall Hit" : "Store Button", user->Money());
    }
  }
  analytics.TrackHomeFirstClick("store: " + std::string(base::NameOf(tab)));
}

}  // namespace

void CommonCanvasManager::OnCreate() {
  engine::KeepAcrossScenes(node());
  // The canvas outlives scene changes, so the click listeners are added once here and not per
  // scene.
  AddOnPointerUpTriggers();
}

// Every handle in this list is dereferenced, so all of them must be set before OnCreate runs. A
// click closes whatever the back action finds on top, which need not be the panel that was
// clicked.
void CommonCanvasManager::AddOnPointerUpTriggers() {
  for (const Panel& panel :
       {UserInfoPanel, StorePanel, FriendsLevelPanel, ChallengePanel, ChallengePopUp,
        ConnectionErrorPanel, NotificationPanel, BiddingPanel, ChallengeTrackingPanel, QuitPanel,
        LoginScreen, AdminMessagePanel, StoryPanel, EditGuestNamePanel}) {
    ListenForLife(ui::PointerEvents::Of(*panel).Clicked, [this] { ClosePanel(true); });
  }
}

QuitManager& CommonCanvasManager::ConfirmDialog() const { return QuitPanel->Get<QuitManager>(); }

MessageBoxController& CommonCanvasManager::MessageBox() const {
  return NotificationPanel->Get<MessageBoxController>();
}

void CommonCanvasManager::SetRenderCamera(engine::Camera& camera) {
  node().Get<ui::Canvas>().camera = camera;
}

void CommonCanvasManager::PushObjectToStack(engine::Node& panel) {
  // Without this check a panel opened twice would have two entries, and the second back press
  // would seem to do nothing.
  if (!commonPanelStack.Contains(panel)) commonPanelStack.Push(panel);
  BringToFront(panel);
}

// Siblings are drawn in order, so the last one is on top. Panels under another parent are left
// alone, because their order has no bearing on the admin message. A blocking message is moved last
// again, so no newly opened panel can cover it.
void CommonCanvasManager::BringToFront(engine::Node& panel) {
  if (panel.Parent() != AdminMessagePanel->Parent()) return;
  panel.MoveToLast();
  if (IsBlocking(*AdminMessagePanel)) AdminMessagePanel->MoveToLast();
}

bool CommonCanvasManager::IsBlocking(const engine::Node& panel) const {
  // The address is compared first, so the controller is looked up on the admin panel alone. A
  // hidden message never blocks.
  if (&panel != AdminMessagePanel.get() || !panel.ActiveSelf()) return false;
  return panel.Get<social::AdminMessageController>().ShouldBlockGame;
}

// Time runs again before the back action, and is stopped afterwards if the quit dialog is up. That
// also covers a back action that has itself just opened the dialog. The dialog is hidden by
// CloseTopPanel, which the screen's back action calls, not here.
void CommonCanvasManager::ClosePanel(bool playCloseSound) {
  engine::SetTimeScale(1);
  if (IsMenuInFront()) {
    MenuController::Instance().OnBackButton(playCloseSound);
  } else if (auto* play = engine::OnMainCamera<puzzle::ButtonGamePlay>()) {
    play->HandleBackButton(playCloseSound);
  } else if (auto* editor = engine::OnMainCamera<puzzle::ButtonLevelMaking>()) {
    editor->HandleBackButton();
  }
  // What closed may have stood over a question, such as a message from the server: the game stays
  // still until the question is answered.
  if (QuitPanel->ActiveSelf()) engine::SetTimeScale(0);
}

engine::Node* CommonCanvasManager::CloseTopPanel() {
  // Peeks before popping, so a blocking message keeps its place on the stack. The caller gets null
  // both then and for an empty stack.
  const engine::Node* top = commonPanelStack.Peek();
  if (top && IsBlocking(*top)) return nullptr;
  engine::Node* closed = commonPanelStack.Pop();
  if (!closed) return nullptr;

  if (closed == QuitPanel.get()) {
    engine::SetTimeScale(1);
    // This dialog serves several questions, told apart by title. Closing the migration question is
    // what sends its answer, so MigrationResponse must be set before the close begins.
    if (ConfirmDialog().HasTitle(StringLiterals::MIGRATE_DATA_TITLE)) {
      hub::Hub().SendResponseToServer(ConfirmDialog().MigrationResponse);
    }
  }
  closed->SetActive(false);
  return closed;
}

// Takes everything off, then puts a blocking message back. With the profile, a blocking message
// and the store stacked, the first and last are hidden and the message is left as the only entry.
void CommonCanvasManager::ClearPanelStack() {
  while (!commonPanelStack.Empty()) {
    engine::Node* panel = commonPanelStack.Pop();
    // A null entry is skipped and does not end the loop, so the panels below it are still hidden.
    if (panel && !IsBlocking(*panel)) panel->SetActive(false);
  }
  if (IsBlocking(*AdminMessagePanel)) commonPanelStack.Push(*AdminMessagePanel);
  // The quit dialog may have been among the hidden panels, and its pause must not outlast it.
  engine::SetTimeScale(1);
}

// Showing and stacking belong together: a panel made active but not pushed is out of
// CloseTopPanel's reach.
void CommonCanvasManager::Open(const Panel& panel) {
  panel->SetActive(true);
  PushObjectToStack(*panel);
}

void CommonCanvasManager::OnUserButton() {
  AudioManager::Instance().PlayButtonTapOpen();
  if (NetworkRefuses()) return;
  // Opened before it is filled, so that LoadUserInfo is enabled and listening when its request for
  // the details goes out.
  Open(UserInfoPanel);
  // The profile and the store take each other's place; each opener hides the other.
  StorePanel->SetActive(false);
  UserInfoPanel->Get<LoadUserInfo>().DisplayCurrentUserInfo(hub::Hub().CurrentUser());

  auto& analytics = AnalyticsHelper::Instance();
  analytics.TrackEvent(events::kUserProfileClicked, "Source_screen", GetScreenSourceName());
  analytics.TrackHomeFirstClick("User profile");
}

void CommonCanvasManager::OpenUserProfile(std::shared_ptr<records::Friend> user) {
  // A null user is dropped before the gate is asked, so it raises no prompt.
  if (!user || NetworkRefuses()) return;
  Open(UserInfoPanel);
  StorePanel->SetActive(false);
  UserInfoPanel->Get<LoadUserInfo>().DisplayFriendInfo(user);

  AnalyticsHelper::Instance().TrackEvent(events::kOpponentProfileClicked, "Source_screen",
                                         OpponentProfileSource());
}

void CommonCanvasManager::OnStoreButton(std::string_view option) {
  AudioManager::Instance().PlayButtonTapOpen();
  if (NetworkRefuses()) return;
  const auto tab = base::ParseEnum<StoreOptions>(option).value_or(StoreOptions::Gems);
  Open(StorePanel);
  StoreController::ChangeStoreOption(tab);
  UserInfoPanel->SetActive(false);
  // IsPaywallHit is read here and not cleared, so a dialog that leads to the store must set it
  // before this call.
  ReportStoreOpened(tab, IsPaywallHit);
}

void CommonCanvasManager::OpenBiddingPanel() {
  if (!SocialRefuses()) Open(BiddingPanel);
}

void CommonCanvasManager::OnChallengeButton() {
  if (SocialRefuses()) return;
  Open(ChallengePanel);
  // The challenge manager sits on the canvas node itself, not on the panel it drives.
  node().Get<ChallengeAndInviteUIManager>().OpenChallengeTab();
}

void CommonCanvasManager::OnInviteButton() {
  if (SocialRefuses()) return;
  // The mode is set before the panel opens, because the same panel serves both kinds of
  // invitation.
  ChallengeAndInviteUIManager::ChangeChallengeState(ChallengeType::Invite);
  Open(InvitePanel);
}

void CommonCanvasManager::OnOnlyInviteButton() {
  ChallengeAndInviteUIManager::ChangeChallengeState(ChallengeType::OnlyInvite);
  Open(InvitePanel);
}

void CommonCanvasManager::OnChallengeTrackingButton() {
  if (SocialRefuses()) return;
  Open(ChallengeTrackingPanel);
  ChallengeTrackingPanel->Get<challenges::ChallengeTrackingUIManager>()
      .OpenChallengeTrackingPanel();
  AnalyticsHelper::Instance().TrackHomeFirstClick("Challenge log");
  hub::Hub().GetChallengeLogCount();
}

void CommonCanvasManager::OnChallengeRetryPopUp() {
  if (!SocialRefuses()) Open(ChallengePopUp);
}

void CommonCanvasManager::OpenLoginPanel() {
  if (NetworkRefuses()) return;
  AudioManager::Instance().PlayButtonTapOpen();
  Open(LoginScreen);
}

void CommonCanvasManager::OpenEditGuestNamePanel() { Open(EditGuestNamePanel); }

void CommonCanvasManager::ShowAdminMessage(const records::AdminMsgData& data) {
  AdminMessagePanel->SetActive(true);
  // Must follow the activation and precede BringToFront, which asks IsBlocking whether this
  // message keeps the top place.
  AdminMessagePanel->Get<social::AdminMessageController>().DisplayAdminMessage(data);
  // One entry, and that on top: a second message takes the place of the first.
  commonPanelStack.Remove(*AdminMessagePanel);
  commonPanelStack.Push(*AdminMessagePanel);
  BringToFront(*AdminMessagePanel);
}

void CommonCanvasManager::DisplayStoryPopUp(int worldNumber) {
  auto& preferences = base::Use<platform::Preferences>();
  // Worlds are counted from 0 here. Any saved value other than 1 counts as untold.
  if (worldNumber != 0 || preferences.GetInt(kStoryTold) == 1) return;
  StoryPanel->SetActive(true);
  commonPanelStack.Push(*StoryPanel);
  BringToFront(*StoryPanel);
  // Written as soon as the story is shown, so closing it early does not bring it back.
  preferences.SetInt(kStoryTold, 1);
}

// Only a puzzle in the temporary slot can be shared or made a favourite from the preview. The
// panel is not stacked; OnPlayButton hides it by name.
void CommonCanvasManager::OnEnableFriendsPanel(bool isTempPuzzle) {
  FriendsLevelPanel->SetActive(true);
  ShareButton->SetActive(isTempPuzzle);
  FavouriteButton->SetActive(isTempPuzzle);
}

void CommonCanvasManager::OnNetorkError(ErrorType error) {
  // A login still under way gets a passing notice, and the open panels stay as they are.
  if (error == ErrorType::LoggingIn) {
    NotificationQueueManager::Instance().AddMessageToQueue(
        "Couldn't establish connection with servers, Please try again later.");
    return;
  }

  // CurrentUserNull has no text of its own and falls to the last one, as would a value added to
  // the enum later.
  const char* text = error == ErrorType::NetworkError ? "Cannot connect to internet."
                     : error == ErrorType::GuestLogin
                         ? "Please login with facebook."
                         : "Something went wrong. Please try again later.";
  base::LogInfo("The gate refused: {}", text);
  ErrorMessage->SetText(text);
  // Its press would lead on to a social-network sign-in, and the game offers none: it only logged
  // the guest out and straight back in, and the panel seemed to close with no word.
  FBLoginButtonOnConnectionError->SetVisible(false);
  Open(ConnectionErrorPanel);
  // These go only after the error panel is open, so the refusal is read without them on screen.
  for (const Panel& panel : {UserInfoPanel, StorePanel, ChallengePanel}) panel->SetActive(false);
}

}  // namespace shell
