/*
 * Turns server pushes into changes to the signed-in user and into notices. A balance is checked,
 * announced against the old one, stored in the user, and then saved and passed to the lives and
 * the header where those ports exist. A chat message is offered to the views through a signal
 * first, and goes to the hub's history or to a notice if none takes it. Notices leave as signals
 * or toasts, so nothing here draws them.
 */
#include "state/app_delegate.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/received_text.h"
#include "base/text.h"
#include "records/chat.h"
#include "records/current_user.h"
#include "records/player_info_data.h"
#include "state/app_settings.h"
#include "state/friend_store.h"
#include "state/load_save_puzzle.h"
#include "state/ports.h"

namespace state {
namespace {

// The message of a push that pays for an offer.
constexpr std::string_view kOfferReward = "tapjoy";

// Exact for any two balances, where their difference could overflow.
std::string Distance(std::int64_t a, std::int64_t b) {
  // Unsigned subtraction wraps, and with the larger value first the wrap cancels out: 10 and -5
  // give 15, and the two extremes of int64 give 2^64 - 1.
  return std::to_string(static_cast<std::uint64_t>(std::max(a, b)) -
                        static_cast<std::uint64_t>(std::min(a, b)));
}

}  // namespace

// The fields are copies, so a switch changed in the settings shows here after the next call.
void AppDelegate::retrieveSettings() {
  friendsActivityNotificationKey = AppSettings::IsFriendsNotificationActivityEnabled.Get();
  playerActivityNotificationKey = AppSettings::IsPlayerNotificationActivityEnabled.Get();
  isAllSoundsEnabled = AppSettings::IsGameSoundEnabled.Get();
  timerOverNotificationSoundKey = AppSettings::IsTimeOverSoundEnabled.Get();
  playerTurnTickSoundKey = AppSettings::IsPlayerTurnSoundSoundEnabled.Get();
  playerTurnVibrateKey = AppSettings::IsPlayerTurnVibrateEnabled.Get();
  effectSoundKey = AppSettings::IsGameEffectSoundsEnabled.Get();
}

void AppDelegate::OnPlayerUpdateMoneyReceived(const records::PlayerInfoData& push) {
  const auto user = SignedInUser();
  if (!user) return;
  // Without a balance in the push this is the user's own, so it can be empty only when push.money
  // is set; the warning below relies on that to read push.money.
  const auto balance = push.money ? base::ParseInt64(*push.money) : user->Money();
  if (!balance) {
    base::LogWarning("Ignored a balance that is no number: {}", *push.money);
    return;
  }
  // Has to run before SetMoney, as it needs the old balance.
  if (push.money) AnnounceBalance(user->Money(), *balance, push.message);

  // The user is brought up to date before the save and the ports below, which work from the new
  // values. Hints and lives are taken even when the push has no balance.
  user->SetMoney(*balance);
  user->SetHints(push.hints);
  user->SetMaxLives(push.maxLives);
  if (auto* saved = LoadSavePuzzle::LoadInstance()) saved->SaveUserInformation(*user);
  if (auto* lives = base::Find<LivesPort>()) lives->SetMaxLives();
  if (auto* header = base::Find<HeaderPort>()) {
    header->AssignCurrentUser("OnPlayerUpdateMoneyReceived");
  }
}

void AppDelegate::AnnounceBalance(std::int64_t before, std::int64_t after,
                                  const std::string& reason) {
  // The amount carries no sign. From 120 to 100 it is "20": an offer's toast puts "-" before it,
  // and a push without a reason reports "lost". Any other reason raises no notice here, nor does
  // an unchanged balance without a reason.
  const std::string amount = Distance(before, after);
  if (base::EqualsIgnoreCase(reason, kOfferReward)) {
    QueueToast(fmt::format("You get {}{} Gems.", after < before ? "-" : "", amount));
  } else if (reason.empty() && after != before) {
    showMoneyNotification(after > before ? "won" : "lost", amount, true);
  }
}

void AppDelegate::OnMessageReceived(const records::Jid& sender, const std::string& sent,
                                    records::MessageReceivedType type, bool delayed) {
  // However it came, a message is shown and kept no longer than a chat line.
  const std::string message = base::ReceivedText(sent, base::kLongestChatLine, "A chat message");
  // Comes before the friend lookup, so a view can take a stranger's message too, and what it takes
  // is not stored here.
  if (FireOnChatMessageReceived(sender, message, type, delayed)) return;
  auto* hub = base::Find<HubPort>();
  // Without a hub the sender counts as a stranger. Past the test below, hub is therefore not null.
  const auto known = hub ? hub->Friends().GetFriendByJabberId(sender) : nullptr;
  if (!known) {
    showMessageNotification("Someone says: " + base::Isolated(message));
    return;
  }
  // The history is filed under both bare ids, which leave out the device part, so one friend's
  // messages from several devices stay together. Without an id for the player the message is
  // dropped.
  const auto user = hub->SignedInUser();
  if (!user || !user->FriendJid()) return;
  hub->addChatToDataBase(sender.BareJid().Str(), user->FriendJid()->BareJid().Str(),
                         known->FriendName(), records::GameMessageType::RECEIVED_MSG, message,
                         false);
}

bool AppDelegate::FireOnChatMessageReceived(const records::Jid& sender, const std::string& message,
                                            records::MessageReceivedType type, bool delayed) {
  // A view has to set the flag during Raise and must not keep the pointer, which dies with this
  // call. With no view listening it stays false.
  bool handled = false;
  OnChatMessageReceived.Raise(sender, message, type, delayed, &handled);
  return handled;
}

void AppDelegate::showMessageNotification(const std::string& text) {
  OnShowMessageNotification.Raise(text);
}

void AppDelegate::showMoneyNotification(const std::string& kind, const std::string& amount,
                                        bool auto_hide) {
  OnPlayerMoneyUpdateNotification.Raise(kind, amount, auto_hide);
}

}  // namespace state
