// The overlay that every screen shares: its panels, the stack that the back key works through, and
// the operations that open a panel once the right gate has let it.
//
// A shared panel is a full-screen node, inactive until opened. A click on it that no control takes
// closes the top panel, and a close button calls OnCloseButton; neither hides anything by itself.
// Both end in the back action of the screen in front, which begins with CloseTopPanel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "records/image_bytes.h"
#include "shell/canvas/panel_stack.h"

namespace engine {
class Camera;
}
namespace records {
struct AdminMsgData;
struct ChallengeInfo;
class Friend;
}  // namespace records
namespace render {
class Texture;
}
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace shell {

class MessageBoxController;
class QuitManager;

class CommonCanvasManager : public engine::Singleton<CommonCanvasManager> {
 public:
  using Panel = engine::Handle<engine::Node>;

  enum class ErrorType { NetworkError, GuestLogin, CurrentUserNull, LoggingIn };

  static CommonCanvasManager& CanvasInstance() { return Instance(); }

  Panel UserButton, LifeAndGemsButton;  // The two halves of the header.
  Panel UserInfoPanel, StorePanel, WebViewPanel, LoginScreen, EditGuestNamePanel, StoryPanel;
  Panel FriendsLevelPanel, ShareButton, FavouriteButton;  // The level preview.
  Panel ChallengePanel, ChallengePopUp, ChallengeTrackingPanel, BiddingPanel;
  // The invite picker, which the invite buttons open in the challenge panel's place.
  Panel InvitePanel;
  Panel RetryPanel, AskForHelppanel, AskForLivesPanel, RedeemLivesPanel;
  Panel NotificationPanel, QuitPanel, AdminMessagePanel, ConnectionErrorPanel;
  engine::Handle<ui::Label> ErrorMessage;
  engine::Handle<ui::Button> FBLoginButtonOnConnectionError;
  engine::Handle<ui::Image> CoverScreen;
  std::shared_ptr<const render::Texture> DefaultUserDPSprite;

  PanelStack commonPanelStack;
  // While either of these two is set, the menu's back action does nothing.
  bool isFacebookPanelOn = false;
  bool IsCinematicPlaying = false;
  bool PlayWorldEntryAnimation = true;
  // The store was opened by an out-of-gems or out-of-lives dialog.
  bool IsPaywallHit = false;
  bool ChallengeGoButtonClick = false;
  int TotalInvitedFriends = 0;

  QuitManager& ConfirmDialog() const;
  MessageBoxController& MessageBox() const;

  // The stack.

  // Unless the stack already holds it.
  void PushObjectToStack(engine::Node& panel);
  // Runs the back action of the screen in front.
  void ClosePanel(bool playCloseSound);
  void OnCloseButton(bool playCloseSound) { ClosePanel(playCloseSound); }
  // What every back action does while the stack is not empty: pops and hides the top panel, unless
  // it is an admin message that blocks the game. Gives the panel it closed, or null.
  engine::Node* CloseTopPanel();
  // Empties the stack and hides what was on it. Only a blocking admin message stays.
  void ClearPanelStack();
  void SetRenderCamera(engine::Camera& camera);

  // Opening panels.

  void OnUserButton();
  void OpenUserProfile(std::shared_ptr<records::Friend> user);
  // `option` is the exact name of a store tab; any other text opens Gems.
  void OnStoreButton(std::string_view option);
  void OpenBiddingPanel();
  void OnChallengeButton();
  void OnInviteButton();
  void OnOnlyInviteButton();
  void OnChallengeTrackingButton();
  void OnChallengeRetryPopUp();
  void OpenLoginPanel();
  void OpenEditGuestNamePanel();
  void ShowAdminMessage(const records::AdminMsgData& data);
  // Only the first world has a story, and it is told once per installation.
  void DisplayStoryPopUp(int worldNumber);
  // Shows the level preview; MenuController::EnableFriendsLevelPanel is the way in.
  void OnEnableFriendsPanel(bool isTempPuzzle);
  void OnNetorkError(ErrorType error);

  // Actions.

  void OnPlayButton();
  // The caller listens for the hub's answer and hides the spinner.
  void OnFavouriteButtonClicked();
  void OnChallengeAcceptedButton();
  void ChallengeCancel() { ClosePanel(true); }
  void PlayChallenge(std::shared_ptr<records::ChallengeInfo> challenge);
  void AcceptChallengeError();
  void OnFacebookLogin();
  void FacebookInviteFriend(std::string_view friendId);
  void NativeSharing();
  void LikeOnFacebook();
  // Reports that a spend failed for lack of gems.
  void InsufficientGems(std::string_view sourceScreen);

  // Avatars.

  // Shows `picture`, or the default avatar when there is none or it does not decode.
  void ShowAvatar(ui::Image& image, const records::ImageBytes& picture) const;
  // Asks the server for a missing picture, and shows it if it is there half a second later.
  void DownloadFacebookPicViaVCard(const records::Friend& user, ui::Image& userImage,
                                   bool isCurrentUser);

  // Labels for usage events: the screen in front, and the kind of level being played.

  static std::string GetScreenSourceName();
  static std::string GetLevelType();

 private:
  void OnCreate() override;
  void OnEnable() override { IsPaywallHit = false; }

  void AddOnPointerUpTriggers();
  void Open(const Panel& panel);
  void BringToFront(engine::Node& panel);
  bool IsBlocking(const engine::Node& panel) const;
  engine::Routine PlayChallengeFromEditor();
  engine::Routine ShowFetchedAvatar(std::string jid, engine::Handle<ui::Image> image,
                                    bool isCurrentUser);
};

}  // namespace shell
