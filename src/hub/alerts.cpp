// The alerts inbox, and the marks in the database that say which alerts the player has seen.
#include <algorithm>
#include <unordered_set>

#include "base/numbers.h"
#include "base/text.h"
#include "hub/main_app_impl.h"
#include "state/app_data.h"
#include "state/database/data_service.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::Alert;
using records::AlertType;

Alert* FindAlert(const records::AlertList& inbox, AlertType type, const std::string& id) {
  const auto found = std::ranges::find_if(
      inbox, [&](const auto& alert) { return alert->Type == type && alert->AlertId == id; });
  return found == inbox.end() ? nullptr : found->get();
}

void Mark(const Alert& alert, bool seen) {
  PuzzleState().dataService->AddAlertInfo({.AlertId = alert.AlertId,
                                           .AlertType = std::string(base::NameOf(alert.Type)),
                                           .IsSeen = seen});
}

// The first name that the server set apart, between U+2068 and U+2069, in a sentence of its own,
// such as the asker's in "... asks you for a life."; empty when it set none apart.
std::string FirstNameIn(std::string_view sentence) {
  constexpr std::string_view kOpen = "\u2068", kClose = "\u2069";
  const std::size_t open = sentence.find(kOpen);
  if (open == sentence.npos) return "";
  const std::size_t from = open + kOpen.size();
  const std::size_t close = sentence.find(kClose, from);
  return close == sentence.npos ? "" : std::string(sentence.substr(from, close - from));
}

// A sender's id is the node of a player of the social network, whose card holds a link to the
// picture; an id that would make another address has none.
std::string AddressOf(const std::string& id) {
  const records::Jid jid(id + '@' + state::AppData::HOST_FACEBOOK());
  return jid.Node() == id && jid.Domain() == state::AppData::HOST_FACEBOOK() ? jid.Str() : "";
}

}  // namespace

void MainApp::Impl::ConnectAlerts() {
  Route(m_jabber.OnGetAlertSuccess, MSG_GET_ALERTS_SUCCESS, &Impl::HandleAlertSuccess);
  Route(m_jabber.OnGetAlertError, MSG_GET_ALERTS_ERROR, hub.OnGetAlertError);
  Route(m_jabber.OnAlertReceived, MSG_ALERT_RECEIVED, &Impl::HandleAlertReceived);
}

void MainApp::GetAlerts() {
  if (FailsOffline(impl_->m_jabber.OnGetAlertError)) return;
  impl_->m_jabber.GetAlerts();
}

void MainApp::Impl::HandleAlertSuccess(const records::AlertList& alerts) {
  hub.AvailableAlerts = alerts;
  // Only the senders of the inbox and of the received challenges are kept.
  std::unordered_set<std::string> ids;
  for (const auto& alert : alerts) ids.insert(base::ToLower(alert->FriendId));
  for (const auto& challenge : hub.ReceivedChallengeList) {
    if (!challenge->Challengers.empty()) ids.insert(base::ToLower(challenge->Challengers[0].FbId));
  }
  std::erase_if(senders, [&](const auto& sender) { return !ids.contains(sender.first); });
  for (const auto& alert : alerts) NameSender(*alert);
  hub.OnGetAlertSuccess.Raise(alerts);
}

void MainApp::Impl::HandleAlertReceived(const std::shared_ptr<Alert>& pushed) {
  Alert* held = FindAlert(hub.AvailableAlerts, pushed->Type, pushed->AlertId);
  if (!held) {
    hub.AvailableAlerts.push_back(
        std::make_shared<Alert>(Alert{.Type = pushed->Type,
                                      .AlertId = pushed->AlertId,
                                      .FriendId = pushed->FriendId,
                                      .Message = pushed->Message,
                                      .ClaimLifeCounter = pushed->ClaimLifeCounter}));
  } else if (pushed->Type == AlertType::ClaimLife) {
    held->ClaimLifeCounter = base::SaturatingAdd(held->ClaimLifeCounter, pushed->ClaimLifeCounter);
  }
  NameSender(*pushed);
  Mark(*pushed, /*seen=*/false);
  hub.OnMarkAlertsSeen.Raise();
  hub.OnAlertReceived.Raise(pushed);
}

void MainApp::Impl::AddChallengeResultAlert(const std::string& opponent_id,
                                            const records::ChallengeInfo& challenge) {
  auto& inbox = hub.AvailableAlerts;
  Alert alert{.Type = AlertType::ChallengeResult,
              .AlertId = opponent_id + challenge.PuzzleId,
              .FriendId = opponent_id,
              .Message = "Here is the result of your challenge.",
              .ResultType = challenge.ResultType};
  if (FindAlert(inbox, alert.Type, alert.AlertId)) return;
  // The server's own wording, when it has sent a result before.
  const auto earlier = std::ranges::find(inbox, alert.Type, &Alert::Type);
  if (earlier != inbox.end()) alert.Message = (*earlier)->Message;

  inbox.push_back(std::make_shared<Alert>(alert));
  Mark(alert, /*seen=*/false);
  hub.OnMarkAlertsSeen.Raise();
}

std::shared_ptr<records::Friend> MainApp::SenderOf(const std::string& id) {
  if (id.empty()) return nullptr;
  if (auto person = FriendStore.GetFriend(id)) return person;
  return impl_->StandIn(id);
}

std::shared_ptr<records::Friend> MainApp::AlertSender(const Alert& alert) {
  if (alert.Type == AlertType::General) return nullptr;
  impl_->NameSender(alert);
  return SenderOf(alert.FriendId);
}

// Known by the picture that the card of that id links to, and by a name only when an alert gives
// it.
const std::shared_ptr<records::Friend>& MainApp::Impl::StandIn(const std::string& id) {
  auto& sender = senders[base::ToLower(id)];
  if (!sender) {
    sender = std::make_shared<records::Friend>(records::Gender::Unknown, "", id, AddressOf(id));
  }
  return sender;
}

// The sender of an alert whom no friend list named takes the first name that an alert gives, so
// that a challenge from the same player shows it too.
void MainApp::Impl::NameSender(const Alert& alert) {
  if (alert.Type == AlertType::General || alert.FriendId.empty()) return;
  if (hub.FriendStore.GetFriend(alert.FriendId)) return;
  const auto& sender = StandIn(alert.FriendId);
  if (sender->FriendName().empty()) sender->SetFriendName(FirstNameIn(alert.Message));
}

void MainApp::MarkAlertsSeen(bool from_result_screen, bool from_sent_challenge_screen) {
  if (from_result_screen || from_sent_challenge_screen) {
    const auto shown =
        from_result_screen ? AlertType::ChallengeResult : AlertType::ChallengeInProgress;
    for (const auto& alert : AvailableAlerts) {
      if (alert->Type == shown) Mark(*alert, /*seen=*/true);
    }
  }
  OnMarkAlertsSeen.Raise();
}

}  // namespace hub
