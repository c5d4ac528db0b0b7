/*
 * Carries out one link action, given as a key and its parameters. Both are kept in fields, because
 * the action may have to wait for the player's answer and for the menu scene to load; a later link
 * replaces them. A web page opens wherever the player is. Everything else needs the menu in front,
 * and PerformAction runs once that is so.
 */
#include "shell/services/links/deep_link_action_performer.h"

#include "base/numbers.h"
#include "engine/scene/scenes.h"
#include "records/current_user.h"
#include "records/deep_link_data.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/loading_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/maps/world_view_controller.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/web_view_manager.h"
#include "state/app_data.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace shell {
namespace {

using Keys = records::DeepLinkData;

// Long enough for the spinner to be seen.
constexpr auto kBeforeLoading = 0.2s;

// Only a signed-in guest is offered the login panel. For others the link closes the open panels
// and does nothing more.
bool MayOfferLogin() {
  const auto user = state::SignedInUser();
  return user && state::Util::IsGuestUser(user->FriendJid()) && state::AppData::CanShowLoginButton;
}

}  // namespace

void DeepLinkActionPerformer::PerformDeepLinkAction(std::string key,
                                                    std::vector<std::string> parameters) {
  CloseStackedPanel();
  action_ = std::move(key);
  parameters_ = std::move(parameters);

  // When neither the menu, a level nor the editor is in front, nothing is opened and the action is
  // dropped.
  if (action_ == Keys::OPEN_WVIEW_IN_KEY) {
    OpenWebView();
  } else if (IsMenuInFront()) {
    auto& canvas = CommonCanvasManager::Instance();
    // The loop in CloseStackedPanel looks only at the panel stack, so the quit panel is checked by
    // itself.
    if (canvas.QuitPanel->ActiveSelf()) canvas.ClosePanel(/*playCloseSound=*/false);
    PerformAction();
  } else if (IsPlayInFront()) {
    AskToLeave(&DeepLinkActionPerformer::QuitGamePlayCallback);
  } else if (IsEditorInFront()) {
    AskToLeave(&DeepLinkActionPerformer::QuitCallback);
  }
}

void DeepLinkActionPerformer::CloseStackedPanel() {
  auto& canvas = CommonCanvasManager::Instance();
  const PanelStack& stack = canvas.commonPanelStack;
  // The back action refuses during a cinematic, and under a message that blocks the game.
  while (!stack.Empty()) {
    const int before = stack.Count();
    canvas.ClosePanel(/*playCloseSound=*/false);
    // A refused close leaves the count as it was, and without this check the loop would never end.
    if (stack.Count() >= before) return;
  }
}

// Works from the stored fields alone, so it can run at once or after a change of scene. The key
// for a page inside the game has no branch here, as PerformDeepLinkAction deals with it earlier.
void DeepLinkActionPerformer::PerformAction() {
  auto& buttons = MenuButtonController::Instance();
  if (action_ == Keys::OPEN_ACHIEVEMENT) {
    buttons.OnAchievementButton();
  } else if (action_ == Keys::OPEN_LEADERBOARD) {
    buttons.OnLeaderboardButton();
  } else if (action_ == Keys::OPEN_STORE_KEY) {
    CommonCanvasManager::Instance().OnStoreButton(FirstParameter());
  } else if (action_ == Keys::CHALLENGE_KEY || action_ == Keys::OPEN_CHALLENGE) {
    buttons.OnChallengeTracking();
  } else if (action_ == Keys::GIVE_LIFE_KEY) {
    buttons.OnAlert();
  } else if (action_ == Keys::OPEN_WORLD) {
    OpenWorld();
  } else if (action_ == Keys::OPEN_LOGIN_SCREEN && MayOfferLogin()) {
    buttons.OpenLoginPanel();
  }
}

void DeepLinkActionPerformer::OpenWebView() { WebViewManager::Open("", FirstParameter()); }

void DeepLinkActionPerformer::OpenWorld() {
  const auto world = base::ParseInt(FirstParameter());
  // The value is still plain text from the link. One that is not a number, or that names a locked
  // world, leaves the player where they are.
  if (!world || WorldViewController::CheckIfWorldIsLockedWithoutPrompt(*world)) return;
  if (MenuController::currentMenuState == records::MenuState::SelectPuzzle) {
    CommonCanvasManager::Instance().ClosePanel(/*playCloseSound=*/true);
    // The back action may have refused, and the map takes up another world only as it appears.
    MenuController::Instance().CurrentMapPanel->SetActive(false);
  }
  MenuButtonController::Instance().OpenPuzzleScreen(*world);
}

// The dialog holds on to `this` until the player answers. That works across scenes because the
// service is kept for the whole run.
void DeepLinkActionPerformer::AskToLeave(void (DeepLinkActionPerformer::*on_answer)(bool)) {
  CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage(
      "Caution!", "Are you sure you want to leave?", std::bind_front(on_answer, this));
}

void DeepLinkActionPerformer::QuitGamePlayCallback(bool leave) {
  if (!leave) return;
  SceneSwitcher::Instance().SwitchToMenuScene(/*selectWorld=*/false);
  PerformAction();
}

void DeepLinkActionPerformer::QuitCallback(bool leave) {
  // A yes that comes during a fade is dropped: the menu is not loaded and the link is not acted
  // on.
  if (leave && !engine::Scenes().IsFading()) StartRoutine(LoadMenuAsync());
}

engine::Routine DeepLinkActionPerformer::LoadMenuAsync() {
  LoadingManager::Instance().EnableLoading();
  co_await engine::Wait(kBeforeLoading);
  const auto loading = engine::Scenes().Load(StringLiterals::MENU_SCENE);
  while (!loading.Done()) co_await engine::NextFrame();
  // The action comes last, since it calls the menu's controllers and needs the menu scene to be
  // loaded.
  LoadingManager::Instance().DisableLoading();
  PerformAction();
}

// Empty for an action that came without a value, so callers need no check of their own.
std::string DeepLinkActionPerformer::FirstParameter() const {
  return parameters_.empty() ? "" : parameters_.front();
}

}  // namespace shell
