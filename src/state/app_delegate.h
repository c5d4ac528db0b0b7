// Handles what the server sends unasked about the player: a new balance, a chat message. The hub
// owns one. It is not final, since the card table builds on it.
#pragma once

#include <cstdint>
#include <string>

#include "base/signal.h"

namespace records {
class Jid;
struct PlayerInfoData;
enum class MessageReceivedType;
}  // namespace records

namespace state {

class AppDelegate {
 public:
  static constexpr char INITIAL_MONEY[] = "Initial money.";

  AppDelegate() { retrieveSettings(); }
  virtual ~AppDelegate() = default;

  // Copies the sound and notice switches from the settings.
  void retrieveSettings();

  // A push without a balance keeps the player's; one whose balance is no number changes nothing.
  void OnPlayerUpdateMoneyReceived(const records::PlayerInfoData& push);
  // Unless a chat view takes it, a friend's message goes to the history and a stranger's is shown.
  void OnMessageReceived(const records::Jid& sender, const std::string& message,
                         records::MessageReceivedType type, bool delayed);

  // Whether a chat view took the message.
  bool FireOnChatMessageReceived(const records::Jid& sender, const std::string& message,
                                 records::MessageReceivedType type, bool delayed);
  void showMessageNotification(const std::string& text);
  void showMoneyNotification(const std::string& kind, const std::string& amount, bool auto_hide);

  // Sender, message, type, delayed, and a flag that a view sets to take the message.
  base::Signal<records::Jid, std::string, records::MessageReceivedType, bool, bool*>
      OnChatMessageReceived;
  base::Signal<std::string> OnShowMessageNotification;
  // "won" or "lost", the amount, and whether the notice hides itself.
  base::Signal<std::string, std::string, bool> OnPlayerMoneyUpdateNotification;

  std::string m_level = "0";
  bool friendsActivityNotificationKey = true;
  bool playerActivityNotificationKey = true;
  bool isAllSoundsEnabled = true;
  bool timerOverNotificationSoundKey = true;
  bool playerTurnTickSoundKey = true;
  bool playerTurnVibrateKey = true;
  bool effectSoundKey = true;

 private:
  void AnnounceBalance(std::int64_t before, std::int64_t after, const std::string& reason);
};

}  // namespace state
