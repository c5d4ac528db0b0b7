// The launch, the header, and the shell's dialogs.
#include "engine/scene/scenes.h"
#include "gallery/gallery.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/launch/loading_manager.h"
#include "shell/menu/menu_button_controller.h"

namespace gallery {
namespace {

shell::CommonCanvasManager& Canvas() { return shell::CommonCanvasManager::Instance(); }
shell::MenuButtonController& Buttons() { return shell::MenuButtonController::Instance(); }

// The tour must not wait for the menu, or the logo would be gone before the first picture.
const Tour kLaunch("shell-launch", {.wait_for_menu = false}, [](Visit& game) {
  game.Shot("logo-falling", 0.6s);
  game.Shot("logo", 1s);
  // An active index above zero means that the first scene has been left.
  game.RunUntil([] { return engine::Scenes().ActiveIndex() > 0; });
  // Answers stop being instant before the login begins; otherwise the text awaited next could pass
  // too quickly to be seen. The picture then adds no time of its own.
  game.instant_network = false;
  game.RunUntilShown("Pimo is getting ready...");
  game.Shot("login", 0s);
});

const Tour kDialogs("shell", {.seasoned = false}, [](Visit& game) {
  // Back closes the dialog just shot, so that the next one opens over the same screen and not over
  // its predecessor.
  const auto shoot_and_close = [&](const std::string& name) {
    game.Shot(name);
    game.Back();
  };
  game.Shot("home", 3s);
  // On the home screen there is nothing to close, so Back brings up the question whether to quit;
  // the Back after the picture dismisses it.
  game.Back();
  shoot_and_close("quit");
  game.Tap("Leaderboard");
  shoot_and_close("gate");
  Canvas().ConfirmDialog().ShowCustomMessage("Out Of Lives!", "", nullptr,
                                             shell::QuitManager::QuitPopupType::OutOfLife);
  shoot_and_close("out-of-lives");
  Buttons().OpenLoginPanel();
  shoot_and_close("social-login");
  Canvas().OpenEditGuestNamePanel();
  game.Tap("OK");
  shoot_and_close("guest-name");

  Buttons().OpenPuzzleScreen(0);
  Canvas().DisplayStoryPopUp(0);
  shoot_and_close("story");
  Buttons().OnPuzzleButton(0);
  shoot_and_close("level-preview");

  shell::NotificationQueueManager::Instance().DisplayDefaultErrorMessage("Timeout");
  shell::LoadingManager::Instance().EnableLoading(true);
  game.Shot("toast-and-spinner");
  // The spinner was switched on by hand and has to be switched off by hand, or it would still be
  // there in the level pictures below.
  shell::LoadingManager::Instance().DisableLoading();

  game.OpenLevel(0, 1);
  game.Back();
  game.Shot("quit-level");
  game.Tap("Yes");
  // The same button was tapped before any level had been opened; this picture shows what it leads
  // to afterwards.
  game.Tap("Leaderboard");
  game.Shot("gate-after-play");
});

const Tour kToasts("toasts", {.network = support::Network::kSocial}, [](Visit& game) {
  // Puts one fixed message over the current screen. The queue is emptied first, so that a message
  // left from the previous screen is not the one in the picture.
  const auto shoot = [&](const std::string& name) {
    auto& toasts = shell::NotificationQueueManager::Instance();
    toasts.ClearMessageQueue();
    toasts.AddMessageToQueue("You do not have sufficient gems. Please buy gems and try again.");
    game.Shot(name);
  };
  shoot("home");
  // Each name is both the button to tap and the title of the picture. Back returns to the home
  // screen, where the next button is.
  for (const char* screen : {"Lives", "Community", "Challenges", "Goals"}) {
    game.Tap(screen);
    shoot(screen);
    game.Back();
  }
  game.Tap("Goals");
  game.Tap("Achievements");
  shoot("Achievements");
  game.Back();
  game.OpenLevel(0, 1);
  shoot("play");
  // The helper carries its own English text, so its steps are repeated here for a message that
  // reads from the right and ends in Latin words.
  auto& toasts = shell::NotificationQueueManager::Instance();
  toasts.ClearMessageQueue();
  toasts.AddMessageToQueue("אין לך מספיק יהלומים. קנו יהלומים ב Tazumo Store");
  game.Shot("right-to-left");
});

}  // namespace
}  // namespace gallery
