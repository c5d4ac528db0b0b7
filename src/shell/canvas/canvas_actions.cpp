// What the common canvas does besides opening panels: starting play, sharing, avatars.
#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "hub/main_app.h"
#include "puzzle/screen/button_game_play.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/load_user_info.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/loading_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/native_share.h"
#include "shell/services/puzzle_state.h"
#include "shell/widgets/friend_picture.h"
#include "state/ports.h"

namespace shell {
namespace {

// The fade out of the editor and into the menu is over by then.
constexpr auto kMenuLoadTime = 0.45s;
// ShowFetchedAvatar looks just once, after this wait. A picture that arrives later is not put up
// by that routine.
constexpr auto kAvatarWait = 0.5s;

// Callers check IsMenuInFront first, because the change of state goes through the menu's own
// controller.
void StartPlay() { MenuController::Instance().ChangeMenuState(records::MenuState::LoadingPlay); }

// Compares the whole text of the jid, not just its name part. An empty creator, a signed-out
// player and a user without a jid all count as "not own".
bool IsOwnLevel(const std::string& creator) {
  const auto user = state::SignedInUser();
  return user && user->FriendJid() && !creator.empty() && creator == user->FriendJid()->ToString();
}

}  // namespace

// The same press serves two screens. On the play screen the button component on the main camera
// takes it; in the menu it starts loading play. With neither in front, only the panels are
// cleared.
void CommonCanvasManager::OnPlayButton() {
  AudioManager::Instance().PlayLevelScreenPlayTap();
  ClearPanelStack();
  // OnEnableFriendsPanel shows the preview without pushing it on the stack, so ClearPanelStack
  // alone could leave it standing.
  FriendsLevelPanel->SetActive(false);
  if (auto* play = engine::OnMainCamera<puzzle::ButtonGamePlay>()) {
    play->OnRightButton();
  } else if (IsMenuInFront()) {
    StartPlay();
    // Puzzles in the temporary slot, accepted challenges among them, are kept out of the
    // world-level count.
    if (!PuzzleState().isTempPuzzle) {
      AnalyticsHelper::Instance().TrackEvent(events::kWorldLevelPlay);
    }
  }
}

void CommonCanvasManager::OnFavouriteButtonClicked() {
  AudioManager::Instance().PlayButtonTapOpen();
  if (ConnectivityHelper::Instance().IfNetworkError()) return;
  // The hub is asked by puzzle id, so a puzzle that has none yet cannot be added. The player gets
  // a notice instead.
  if (PuzzleState().tempPuzzleId.empty()) {
    base::LogWarning("puzzle is not synced with server");
    NotificationQueueManager::Instance().AddMessageToQueue(
        "Something went wrong, please try again after sometime.");
    return;
  }
  hub::Hub().AddPuzzleToFavourite(PuzzleState().tempPuzzleId);
  // Raised only after both early returns. Raised sooner, the spinner would stay up with no request
  // under way to end it.
  LoadingManager::Instance().EnableLoading();
}

// Works on the challenge that PlayChallenge left in the hub. Only the first challenger in the list
// is told, and an empty list ends the call before front() is reached.
void CommonCanvasManager::OnChallengeAcceptedButton() {
  if (ConnectivityHelper::Instance().IfError()) return;
  const auto challenge = hub::Hub().currentChallengeInfo;
  if (!challenge || challenge->Challengers.empty()) return;
  hub::Hub().NotifyChallengeAccepted(challenge->Challengers.front().FbId, challenge->PuzzleId);
}

// Hands the challenge over through the shared puzzle state, then gets to play by whichever way the
// screen in front allows. The state must be complete before StartPlay runs.
void CommonCanvasManager::PlayChallenge(std::shared_ptr<records::ChallengeInfo> challenge) {
  if (!challenge) return;
  // Leaving the play half wipes the hand-over, so it must come first.
  if (IsPlayInFront()) SceneSwitcher::Instance().SwitchToMenuScene(false);

  auto& level = PuzzleState();
  level.currentPuzzleType = records::PuzzleType::CHALLENGE;
  level.isTempPuzzle = true;
  level.tempPuzzle = challenge->Question;
  level.tempSolution = challenge->Solution;
  level.tempPuzzleId = challenge->PuzzleId;
  level.tempCreator = challenge->Creator;
  // Must stay after the copies above: the move leaves `challenge` null.
  hub::Hub().currentChallengeInfo = std::move(challenge);

  // Asks again which screen is in front, since the switch above may have changed it.
  if (IsMenuInFront()) {
    StartPlay();
  } else {
    StartRoutine(PlayChallengeFromEditor());
  }
}

// The fixed wait is a minimum and the loop covers the rest: if the fade takes 0.7 s, the routine
// waits 0.45 s and then frame by frame for about 0.25 s more.
engine::Routine CommonCanvasManager::PlayChallengeFromEditor() {
  engine::Scenes().FadeTo(StringLiterals::MENU_SCENE);
  co_await engine::Wait(kMenuLoadTime);
  // A slow machine is still loading by then, and would never start the accepted challenge.
  while (engine::Scenes().IsFading()) co_await engine::NextFrame();
  // Play starts only if the menu really came to the front. Otherwise the routine ends and changes
  // nothing more.
  if (IsMenuInFront()) StartPlay();
}

// Hides the pop-up by name as well as through the stack, so it goes even when it was not stacked.
void CommonCanvasManager::AcceptChallengeError() {
  ChallengePopUp->SetActive(false);
  ClearPanelStack();
  NotificationQueueManager::Instance().AddMessageToQueue(
      "Unable to connect to the server, please try again after some time.");
}

void CommonCanvasManager::OnFacebookLogin() {
  // The gate is asked first, so an offline player is told so on any screen. Online but outside the
  // menu, the press does nothing.
  if (ConnectivityHelper::Instance().IfNetworkError() || !IsMenuInFront()) return;
  ClosePanel(true);
  MenuButtonController::Instance().OnLogin(records::LoginType::FACEBOOK);
}

void CommonCanvasManager::FacebookInviteFriend(std::string_view) {
  AudioManager::Instance().PlayButtonTapOpen();
  if (ConnectivityHelper::Instance().IfNetworkError()) return;
  // The cover is for as long as the social network's own dialog is up, and a desktop has none.
  isFacebookPanelOn = false;
  CoverScreen->SetEnabled(false);
}

// The two reports are independent. A temporary puzzle on the play screen sends both, a world level
// there sends only the second, and a world level elsewhere sends none.
void CommonCanvasManager::NativeSharing() {
  NativeShare::Instance().NativeSharing();

  const std::string screen = GetScreenSourceName();
  if (const auto& level = PuzzleState(); level.isTempPuzzle) {
    AnalyticsHelper::Instance().TrackEvent(
        events::kShareClick,
        TextParameters{{StringLiterals::SCREEN_SOURCE, screen},
                       {"World", std::to_string(level.tempPuzzleWorld)},
                       {"Level Owner", TrueOrFalse(IsOwnLevel(level.tempCreator))}});
  }
  if (auto* play = engine::OnMainCamera<puzzle::ButtonGamePlay>()) {
    play->TrackResultScreenClick("Share Via", "Share Via");
  }
}

void CommonCanvasManager::LikeOnFacebook() { base::LogInfo("inside LikeOnFacebook"); }

// Only reports; it opens no panel. Without a signed-in user there is no balance to report, so
// nothing is sent.
void CommonCanvasManager::InsufficientGems(std::string_view sourceScreen) {
  const auto user = state::SignedInUser();
  if (!user) return;
  AnalyticsHelper::Instance().TrackEvent(
      events::kPaywallHit, TextParameters{{"Source screen", std::string(sourceScreen)},
                                          {"Total gems (in A/c)", std::to_string(user->Money())}});
}

void CommonCanvasManager::ShowAvatar(ui::Image& image, const records::ImageBytes& picture) const {
  // The default goes in first, so an image used before for another player does not keep that face
  // when `picture` is null or empty.
  image.SetSprite(DefaultUserDPSprite);
  if (picture && !picture->empty()) image.ShowEncoded(*picture);
}

void CommonCanvasManager::DownloadFacebookPicViaVCard(const records::Friend& user,
                                                      ui::Image& userImage, bool isCurrentUser) {
  const auto& jid = user.FriendJid();
  // The quiet gate: a refusal leaves the image as it is and opens no error panel.
  if (!jid || ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt()) return;
  RequestPicture(user);
  // The routine outlives this call, so it gets the jid as text and the image as a handle, not the
  // references passed in here.
  StartRoutine(ShowFetchedAvatar(jid->ToString(), userImage, isCurrentUser));
}

engine::Routine CommonCanvasManager::ShowFetchedAvatar(std::string jid,
                                                       engine::Handle<ui::Image> image,
                                                       bool isCurrentUser) {
  co_await engine::Wait(kAvatarWait);
  // Also the check for a logout during the wait: with nobody signed in, not even a friend's
  // picture is shown.
  std::shared_ptr<records::Friend> owner = state::SignedInUser();
  if (!image || !owner) co_return;
  // The profile may have gone on to a friend while the player's picture was on its way.
  const auto* profile =
      isCurrentUser && UserInfoPanel ? UserInfoPanel->Find<LoadUserInfo>() : nullptr;
  // This stops only the profile's own picture. Any other image given for the player is filled
  // whatever the profile shows.
  if (profile && image == profile->UserDisplayPic && !profile->ShowsPlayer()) co_return;
  // Looks the friend up afresh by jid. One no longer in the store gives null, and the image keeps
  // what it shows.
  if (!isCurrentUser) owner = hub::Hub().FriendStore.GetFriendByJabberId(jid);
  if (owner && owner->AvatarImage()) {
    image->ShowEncoded(*owner->AvatarImage());
    hub::MainApp::PictureShown(*owner);
  }
}

}  // namespace shell
