/*
 * Stores inbox alerts in a table, lists them on request and pushes new ones to the player. An
 * alert is known by account, type and id together; keeping and settling must use the same three to
 * meet the same row. Listed and pushed alerts are written by one function, so they have the same
 * fields.
 */
#include "local_server/features/alerts.h"

namespace local_server {
namespace {

// Limits how many alerts a reply lists, not how many are stored.
constexpr int kMostAlerts = 50;

void PutAlert(xmpp::XmlElement& item, const records::Alert& alert) {
  Put(item, "alert_type", base::NameOf(alert.Type));
  Put(item, "alert_id", alert.AlertId);
  Put(item, "friend_id", alert.FriendId);
  Put(item, "message", alert.Message);
  Put(item, "result_type", base::NameOf(alert.ResultType));
  Put(item, "claim_counter", alert.ClaimLifeCounter);
}

// The newest come first. Replacing an alert gives it a new rowid, so a renewed one moves to the
// front.
void GetAlerts(const Request& request) {
  for (const Row& row :
       request.db.Select("SELECT * FROM alerts WHERE account = ? ORDER BY rowid DESC LIMIT ?",
                         {request.player.id, kMostAlerts})) {
    PutAlert(
        Put(request.reply, "alert"),
        {.Type = base::ParseEnum<records::AlertType>(row.Text("type")).value(),
         .AlertId = row.Text("id"),
         .FriendId = row.Text("friend"),
         .Message = row.Text("message"),
         .ResultType = base::ParseEnum<records::ChallengeResultType>(row.Text("result")).value(),
         .ClaimLifeCounter = static_cast<int>(row.Int("count"))});
  }
}

}  // namespace

Routes AlertRoutes() {
  static constexpr Route kRoutes[] = {{"tazu:iq:getalerts", GetAlerts}};
  return kRoutes;
}

// The old counter is read before its row is replaced: 2 kept and 1 new give 3. total() gives 0
// when there is no old row, where sum() would give NULL and spoil the addition.
void KeepAlert(Game& game, AccountId account, const records::Alert& alert) {
  game.db.Run(
      "REPLACE INTO alerts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7 + "
      "(SELECT total(count) FROM alerts WHERE account = ?1 AND type = ?2 AND id = ?3))",
      {account, base::NameOf(alert.Type), alert.AlertId, alert.FriendId, alert.Message,
       base::NameOf(alert.ResultType), alert.ClaimLifeCounter});
}

void PostAlert(Game& game, AccountId account, const records::Alert& alert) {
  KeepAlert(game, account, alert);
  PutAlert(game.lobby.Push(account, "tazu:iq:receivedalert"), alert);
}

// With a counter of 3, settling 2 leaves the alert at 1, and settling 1 more deletes it. The
// default of 0 lowers nothing and only removes an alert whose counter is already 0.
void SettleAlert(Game& game, AccountId account, records::AlertType type, const std::string& id,
                 int count) {
  const std::string_view name = base::NameOf(type);
  game.db.Run("UPDATE alerts SET count = count - ? WHERE account = ? AND type = ? AND id = ?",
              {count, account, name, id});
  game.db.Run("DELETE FROM alerts WHERE account = ? AND type = ? AND id = ? AND count <= 0",
              {account, name, id});
}

}  // namespace local_server
