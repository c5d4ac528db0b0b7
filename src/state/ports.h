// What the state and the hub ask of the layers above them. The class named at each port implements
// it and holds a base::Provided of it. Callers use base::Find, and go on when nobody provides one.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace records {
struct AdminMsgData;
class CurrentUser;
struct PuzzleInfo;
struct SyncState;
enum class GameMessageType;
}  // namespace records

namespace state {

class FriendStore;

// MainApp. In return it passes its reward and user-update answers to LoadSavePuzzle's handlers.
class HubPort {
 public:
  virtual ~HubPort() = default;

  // Null before the first login.
  virtual std::shared_ptr<records::CurrentUser> SignedInUser() const = 0;
  virtual const FriendStore& Friends() const = 0;
  // One list a world.
  virtual const std::vector<std::vector<std::shared_ptr<records::PuzzleInfo>>>& EditorsChoice()
      const = 0;

  virtual void GetReward(int world, int level) = 0;
  virtual void UpdateCurrentUserInfo(const std::string& progress) = 0;
  virtual void addChatToDataBase(const std::string& sender, const std::string& receiver,
                                 const std::string& player_name, records::GameMessageType type,
                                 const std::string& message, bool read) = 0;
  // At logout: back to world 0, with no invitable friends, no received challenges and nobody on
  // the level map.
  virtual void ForgetPlayer() = 0;
};

// NotificationQueueManager.
class ToastPort {
 public:
  virtual ~ToastPort() = default;

  virtual void AddMessageToQueue(const std::string& message, bool is_priority) = 0;
  // The notice that a friend came online or went offline.
  virtual void DisplayUserOnlineMessage(const records::AdminMsgData& presence) = 0;
  virtual void ClearMessageQueue() = 0;
  // Whether that text is in line and not yet on screen.
  virtual bool IsWaiting(std::string_view message) const = 0;
};

// ConnectivityHelper.
class GatePort {
 public:
  virtual ~GatePort() = default;

  // True when the game must not go online.
  virtual bool IfNetworkErrorWithoutPrompt() = 0;
  // The same, and the player is told why.
  virtual bool IfNetworkError() = 0;
};

// MainActivity, the header that shows the signed-in player.
class HeaderPort {
 public:
  virtual ~HeaderPort() = default;

  virtual void AssignCurrentUser(const std::string& calling_method) = 0;
  virtual void ClearUserImage() = 0;
};

// LivesManager.
class LivesPort {
 public:
  virtual ~LivesPort() = default;

  virtual int GetAmountOfLives() = 0;
  virtual int GetMaxLives() const = 0;
  virtual void IncreaseLife() = 0;
  // IncreaseLife, and the life journal's record of it with this reason, on the disk together when
  // it returns: a kill can keep neither or both.
  virtual void IncreaseLifeAndNote(const std::string& reason) = 0;
  // Writes ahead what IncreaseLifeAndNote would keep now, so that it need not wait for the disk.
  virtual void PrepareIncreaseLifeAndNote(const std::string& reason) = 0;
  // Takes the maximum from the signed-in player.
  virtual void SetMaxLives() = 0;
  // Loads the signed-in player's lives and sets the refill going.
  virtual void InitTimer() = 0;
  // Clears `startTimer`: no refill runs until the next login.
  virtual void StopTimer() = 0;
};

// SyncLifeStateManager.
class LifeJournalPort {
 public:
  virtual ~LifeJournalPort() = default;

  virtual void AddToSync(const records::SyncState& state) = 0;
};

// SceneSwitcher.
class LevelMapPort {
 public:
  virtual ~LevelMapPort() = default;

  // A world past the last stands for the last.
  virtual void SetWorld(int world) = 0;
};

// MenuController's tab states. They outlive the menu, and so must whatever provides this.
class MenuTabsPort {
 public:
  virtual ~MenuTabsPort() = default;

  // My levels open on Created again, and the leaderboard on Local.
  virtual void ResetTabs() = 0;
};

// AdHelper.
class AdsPort {
 public:
  virtual ~AdsPort() = default;

  // No rewarded video is awaited any more.
  virtual void Reset() = 0;
};

// Null before the first login, and without a hub.
std::shared_ptr<records::CurrentUser> SignedInUser();
void QueueToast(const std::string& message, bool is_priority = false);

}  // namespace state
