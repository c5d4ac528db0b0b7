/*
 * Connects the ports that the state and the hub call to the shell components that do the work.
 * Each adapter implements one or two port interfaces and looks its target up at the moment of the
 * call, so none of them holds a pointer to a component. Where that lookup is a Find, an absent
 * component turns the call into a no-op. ShellPorts owns the adapters, and they last as long as it
 * does.
 */
#include "shell/launch/shell_ports.h"

#include "base/service.h"
#include "hub/ports.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/main_activity.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/launch/main_application.h"
#include "shell/launch/reset_manager.h"
#include "shell/launch/scene_switcher.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/local_notification_manager.h"
#include "state/ports.h"

namespace shell {
namespace {

using std::string;

template <class Port>
class Adapter : public Port {
  // This member is built before the derived adapter's own part, so the port must not be called
  // while an adapter is under construction: its overrides would not be in place yet.
  base::Provided<Port> provided_{*this};
};

// The port is inherited privately, here and in the other adapters, so the overrides are reached
// through the port's interface and not through the adapter's own type.
class Toasts : Adapter<state::ToastPort> {
  void AddMessageToQueue(const string& message, bool is_priority) override {
    if (auto* toasts = NotificationQueueManager::Find()) {
      toasts->AddMessageToQueue(message, is_priority);
    }
  }
  void DisplayUserOnlineMessage(const records::AdminMsgData& presence) override {
    if (auto* toasts = NotificationQueueManager::Find()) toasts->DisplayUserOnlineMessage(presence);
  }
  void ClearMessageQueue() override {
    if (auto* toasts = NotificationQueueManager::Find()) toasts->ClearMessageQueue();
  }
  bool IsWaiting(std::string_view message) const override {
    const auto* toasts = NotificationQueueManager::Find();
    // With no queue in the scene nothing can be waiting, so the answer is false.
    return toasts && toasts->IsWaiting(message);
  }
};

class Gate : Adapter<state::GatePort> {
  bool IfNetworkErrorWithoutPrompt() override {
    return ConnectivityHelper::Instance().IfNetworkErrorWithoutPrompt();
  }
  bool IfNetworkError() override { return ConnectivityHelper::Instance().IfNetworkError(); }
};

class NetworkView : Adapter<hub::NetworkViewPort> {
  void OnNetworkChange(bool connected) override {
    if (auto* view = engine::OnMainCamera<InteractibilityBasedOnInternetController>()) {
      view->OnNetworkChange(connected);
    }
  }
};

class Header : Adapter<state::HeaderPort> {
  void AssignCurrentUser(const string& calling_method) override {
    if (auto* header = MainActivity::Find()) header->AssignCurrentUser(calling_method);
  }
  void ClearUserImage() override {
    if (auto* header = MainActivity::Find()) header->ClearUserImage();
  }
};

// Each of the two Adapter bases carries its own provided_, so both ports are offered. Reading the
// state and resetting the tabs touch only static members of MenuController, while the other two
// calls are dropped unless the menu is in front.
class Menu : Adapter<hub::MenuPort>, Adapter<state::MenuTabsPort> {
  records::MenuState CurrentMenuState() const override { return MenuController::currentMenuState; }
  void ChangeMenuState(records::MenuState state) override {
    if (IsMenuInFront()) MenuController::Instance().ChangeMenuState(state);
  }
  void PlayUnlockAnimation(int world) override {
    if (IsMenuInFront()) WorldAnimationPlayerController::OfMenu().PlayUnlockAnimation(world);
  }
  void ResetTabs() override {
    MenuController::currentMyLevelState = records::MyLevelState::Created;
    MenuController::currentLeaderBoardState = records::LeaderBoardState::Local;
  }
};

class Halves : Adapter<hub::SceneSwitcherPort>, Adapter<state::LevelMapPort> {
  void SwitchToMenuScene(bool select_world) override {
    if (auto* switcher = SceneSwitcher::Find()) switcher->SwitchToMenuScene(select_world);
  }
  void SetWorld(int world) override {
    if (auto* switcher = SceneSwitcher::Find()) switcher->SetWorld(world);
  }
};

class Application : Adapter<hub::ApplicationPort>, Adapter<hub::ScreenResetPort> {
  void checkLogin() override { MainApplication::mApp->checkLogin(); }
  void showLoginPanel() override { MainApplication::mApp->showLoginPanel(); }
  void showLoadingPanel() override { MainApplication::mApp->showLoadingPanel(); }
  void ResetOnLogout() override { ResetManager::Instance().ResetOnLogout(); }
};

class Overlay : Adapter<hub::CanvasPort>, Adapter<hub::SpinnerPort> {
  void AskPlayer(const string& title, const string& message,
                 std::function<void(bool)> answered) override {
    // Without a canvas the question is dropped and `answered` is not called, so a caller can't
    // count on an answer.
    if (auto* canvas = CommonCanvasManager::Find()) {
      canvas->ConfirmDialog().ShowCustomMessage(title, message, std::move(answered));
    }
  }
  void OpenStoreAtPaywall() override {
    if (auto* canvas = CommonCanvasManager::Find()) {
      // Set before the call, so that whatever OnStoreButton runs can already see it.
      canvas->IsPaywallHit = true;
      canvas->OnStoreButton("Gems");
    }
  }
  void InsufficientGems(const string& source_screen) override {
    if (auto* canvas = CommonCanvasManager::Find()) canvas->InsufficientGems(source_screen);
  }
  void ShowAdminMessage(const records::AdminMsgData& message) override {
    if (auto* canvas = CommonCanvasManager::Find()) canvas->ShowAdminMessage(message);
  }
  void DisableLoading() override { HideSpinner(); }
};

class Reminders : Adapter<hub::RemindersPort> {
  void SetLocalNotification(int delay_seconds, const string& message, const string& title,
                            int id) override {
    LocalNotificationManager::Instance().SetLocalNotification(delay_seconds, message, title, id);
  }
  void ClearNotifications(int id) override {
    LocalNotificationManager::Instance().ClearNotifications(id);
  }
};

class Analytics : Adapter<hub::AnalyticsPort> {
  // The type of `parameters` picks the TrackEvent overload, here and in TrackTexts.
  void TrackNumbers(const string& event, const Numbers& parameters) override {
    AnalyticsHelper::Instance().TrackEvent(event, parameters);
  }
  void TrackTexts(const string& event, const Texts& parameters) override {
    AnalyticsHelper::Instance().TrackEvent(event, parameters);
  }
};

}  // namespace

// Keeps the adapter types, which are local to this file, out of the header. A new adapter has to
// be listed here, or nothing creates it.
struct ShellPorts::Adapters {
  Toasts toasts;
  Gate gate;
  NetworkView network_view;
  Header header;
  Menu menu;
  Halves halves;
  Application application;
  Overlay overlay;
  Reminders reminders;
  Analytics analytics;
};

ShellPorts::ShellPorts() : adapters_(std::make_unique<Adapters>()) {}
// Defaulted here because unique_ptr can delete Adapters only where that type is complete.
ShellPorts::~ShellPorts() = default;

}  // namespace shell
