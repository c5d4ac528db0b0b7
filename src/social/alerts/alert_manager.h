#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/node.h"
#include "records/alert.h"
#include "records/lives.h"

namespace ui {
class RecyclingList;
}

namespace social {

// The list tab of the alerts screen. It fetches the alerts whenever it is shown, takes in those
// that arrive meanwhile, and marks them all as seen.
class AlertManager : public engine::Component {
 public:
  static AlertManager& OfMenu();

  engine::Handle<ui::RecyclingList> lSR;
  engine::Handle<engine::Node> OnEmptyText;

  void GetAlertList();
  // Null for an index outside the list.
  std::shared_ptr<records::Alert> GetAlert(int index) const;
  // Requests for a life come as alerts, so this list has nobody on it.
  std::optional<records::RequestedLifeFriend> GetRequestedLifeFriend(int) const { return {}; }

  // The rows' buttons.
  void OnGiveLifeClick(const records::Alert& alert) { AnswerRequest(alert.FriendId, true); }
  void OnCancelRequest(const std::string& friend_id) { AnswerRequest(friend_id, false); }
  void OnClaimLifeClick(const records::Alert& alert);
  // These two leave for the challenge log.
  void OpenResultPanel(const records::Alert& alert);
  void OnChallengeProgressOk();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void AnswerRequest(const std::string& friend_id, bool accepted);
  void OnListReceived(const records::AlertList& received);
  // Lists an alert that has just come. The record is the hub's own, which has counted its lives.
  void TakeFromHub(records::AlertType type, const std::string& alert_id);
  // The server has dealt with one request, or one life, of that friend.
  void Settle(records::AlertType type, const std::string& friend_id);
  void ShowChange();

  records::AlertList alerts;
  // Friends whose request has been answered and the server has yet to confirm: a second answer
  // would be refused. A refusal names nobody, so it clears them all.
  std::set<std::string> answering_;
};

}  // namespace social
