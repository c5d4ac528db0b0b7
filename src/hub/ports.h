// What the hub asks of the screens and services above it, beyond the ports of state/ports.h. Each
// port names the class whose operations it stands for; that class, or an adapter that finds it,
// holds a base::Provided of the port. The hub goes on without one that is absent. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace records {
struct AdminMsgData;
enum class MenuState;
}  // namespace records

namespace hub {

class VonskDemoGame;
class VonskGamePlayer;

// MenuController.
class MenuPort {
 public:
  virtual ~MenuPort() = default;
  // GetCurrentMenuState.
  virtual records::MenuState CurrentMenuState() const = 0;
  virtual void ChangeMenuState(records::MenuState state) = 0;
  // WorldAnimationPlayerController::PlayUnlockAnimation, on the WorldsPanel. It does nothing
  // unless the menu half is showing, and the world may lie past the last one.
  virtual void PlayUnlockAnimation(int world) = 0;
};

// The main camera's InteractibilityBasedOnInternetController.
class NetworkViewPort {
 public:
  virtual ~NetworkViewPort() = default;
  virtual void OnNetworkChange(bool connected) = 0;
};

// MainApplication.
class ApplicationPort {
 public:
  virtual ~ApplicationPort() = default;
  virtual void checkLogin() = 0;
  virtual void showLoginPanel() = 0;
  virtual void showLoadingPanel() = 0;
};

// SceneSwitcher.
class SceneSwitcherPort {
 public:
  virtual ~SceneSwitcherPort() = default;
  virtual void SwitchToMenuScene(bool select_world) = 0;
};

// ResetManager.
class ScreenResetPort {
 public:
  virtual ~ScreenResetPort() = default;
  virtual void ResetOnLogout() = 0;
};

// LoadingManager.
class SpinnerPort {
 public:
  virtual ~SpinnerPort() = default;
  virtual void DisableLoading() = 0;
};

// CommonCanvasManager.
class CanvasPort {
 public:
  virtual ~CanvasPort() = default;
  // QuitManager::ShowCustomMessage in the Normal layout. `answered` may be empty.
  virtual void AskPlayer(const std::string& title, const std::string& message,
                         std::function<void(bool)> answered) = 0;
  // Sets IsPaywallHit, and then OnStoreButton("Gems").
  virtual void OpenStoreAtPaywall() = 0;
  virtual void InsufficientGems(const std::string& source_screen) = 0;
  virtual void ShowAdminMessage(const records::AdminMsgData& message) = 0;
};

// LocalNotificationManager.
class RemindersPort {
 public:
  virtual ~RemindersPort() = default;
  virtual void SetLocalNotification(int delay_seconds, const std::string& message,
                                    const std::string& title, int id) = 0;
  virtual void ClearNotifications(int id) = 0;
};

// AnalyticsHelper. The values are raw: turning them into ranges is its business.
class AnalyticsPort {
 public:
  using Numbers = std::vector<std::pair<std::string, int>>;
  using Texts = std::vector<std::pair<std::string, std::string>>;

  virtual ~AnalyticsPort() = default;
  // Both are TrackEvent with a parameter set, which may be empty.
  virtual void TrackNumbers(const std::string& event, const Numbers& parameters) = 0;
  virtual void TrackTexts(const std::string& event, const Texts& parameters) = 0;
};

// ChallengesTimeCounter, for its RECEIVED countdowns.
class CountdownsPort {
 public:
  virtual ~CountdownsPort() = default;
  // The countdown that GetTimer finds takes a new CountDownTimer; without one, a new
  // ChallengePuzzleTimer goes to AddTimer and StartTimer.
  virtual void SetReceivedCountdown(const std::string& challenger_id, const std::string& puzzle_id,
                                    double remaining_ms) = 0;
  // RemoveTimer, if GetTimer finds one.
  virtual void RemoveReceivedCountdown(const std::string& challenger_id,
                                       const std::string& puzzle_id) = 0;
};

// VonskGameViewController: the card table's scene, while it exists.
class TableControllerPort {
 public:
  virtual ~TableControllerPort() = default;
  // Only stores the model; the table hub calls it when it shows a table.
  virtual void setVonskGame(std::shared_ptr<VonskDemoGame> game) = 0;
  // After a logout that the player did not ask for, in place of the main page.
  virtual void HandleLoggedOut() = 0;
  // After a gift bought at the table.
  virtual void updateMyMoney(std::int64_t cost) = 0;
  virtual bool IsTournament() const = 0;
  // The player at my seat as the table's views show it; null without those views or that player.
  virtual std::shared_ptr<VonskGamePlayer> MySeatPlayer() const = 0;
};

}  // namespace hub
