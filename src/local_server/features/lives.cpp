/*
 * Lets friends ask one another for lives, give them and redeem them. An ask is a row in life_asks
 * that also times the wait before the next one; a yes from the friend turns into a count in
 * life_gifts, which the receiver draws down by redeeming. Each step posts or settles an alert, and
 * the alert ids are built from the other player's node so that both sides of the code arrive at
 * the same one. Apart from this, the client's own journal of lives is boiled down to a single
 * number on the account.
 */
#include "local_server/features/lives.h"

#include <chrono>

#include "base/numbers.h"
#include "base/text.h"
#include "local_server/features/alerts.h"
#include "local_server/features/goals.h"

namespace local_server {
namespace {

using records::AlertType;
using xmpp::XmlElement;

// The client keeps its "seen" marks by id alone, so the two kinds must not share one.
std::string AskId(const Account& asker) { return "ask-" + asker.node; }
// Holds only the giver, so every life from the same friend goes under one alert id.
std::string GiftId(const Account& giver) { return "gift-" + giver.node; }

// Whoever asked after this moment may not ask the same friend again yet.
std::int64_t CoolDownStart(const Game& game) {
  // Hours are turned into milliseconds to match NowMs: with 24 hours this is now less 86,400,000.
  return NowMs() - std::chrono::milliseconds(std::chrono::hours(game.data.life_ask_hours)).count();
}

Account NamedFriend(const Request& request) {
  return FriendOf(request.game, request.player, request.Echo("friend_id"));
}

void Ask(const Request& request) { AskForLife(request.game, request.player, NamedFriend(request)); }

void Answer(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const Account asker = NamedFriend(request);
  // The update finds the open ask and closes it in one step. A second answer changes no row and is
  // refused, so one ask cannot bring two lives.
  if (!db.Run("UPDATE life_asks SET answered = 1 WHERE asker = ? AND friend = ? AND NOT answered",
              {asker.id, player.id})) {
    throw Refusal("That friend has not asked for a life");
  }
  SettleAlert(game, player.id, AlertType::GiveLife, AskId(asker));
  // Any answer other than "1" is a no, yet the ask and its alert are settled all the same. The row
  // keeps its time, so the asker still has to wait before asking this friend again.
  if (request.Echo("is_accepted") == "1") GiveLife(game, player, asker);
}

void Redeem(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const Account giver = NamedFriend(request);
  const int count = request.Number("count");
  // A count below 1 is stopped first, as taking away a negative number would add lives. The update
  // then checks and subtracts together: from 3 lives, redeeming 2 leaves 1, and asking for 2 more
  // is refused.
  if (count <= 0 || !db.Run("UPDATE life_gifts SET count = count - ?1 "
                            "WHERE receiver = ?2 AND giver = ?3 AND count >= ?1",
                            {count, player.id, giver.id})) {
    throw Refusal("No such lives to redeem");
  }
  SettleAlert(game, player.id, AlertType::ClaimLife, GiftId(giver), count);
  Put(reply, "count", count);
}

// The friends that the player has asked, and may not ask again yet.
void ListAsked(const Request& request) {
  // Taken once, so that the query and the subtraction below use the same moment and the time left
  // is above 0.
  const std::int64_t start = CoolDownStart(request.game);
  for (const Row& row :
       request.db.Select("SELECT node, asked_at FROM life_asks JOIN accounts ON id = friend "
                         "WHERE asker = ? AND asked_at > ?",
                         {request.player.id, start})) {
    XmlElement& item = Put(request.reply, "Friends");
    Put(item, "fbid", row.Text("node"));
    // With a wait of 24 hours and an ask made 20 hours ago, the start lies 24 hours back and the
    // difference is the 4 hours left, 14,400,000 milliseconds.
    Put(item, "remaining_time", row.Int("asked_at") - start);
  }
}

void ListAskers(const Request& request) {
  // One "Friends" element holds all the ids here, while ListAsked writes one for each friend.
  XmlElement& list = Put(request.reply, "Friends");
  for (const Row& row : request.db.Select("SELECT node FROM life_asks JOIN accounts ON id = asker "
                                          "WHERE friend = ? AND NOT answered",
                                          {request.player.id})) {
    Put(list, "fbid", row.Text("node"));
  }
}

void ListGifts(const Request& request) {
  for (const Row& row :
       request.db.Select("SELECT node, count FROM life_gifts JOIN accounts ON id = giver "
                         "WHERE receiver = ? AND count > 0",
                         {request.player.id})) {
    XmlElement& item = Put(request.reply, "Friend");
    Put(item, "fbid", row.Text("node"));
    Put(item, "count", row.Int("count"));
  }
}

// A line is "time,lives,change,reason;". Only the last count is kept, so a journal may come twice.
void SyncJournal(const Request& request) {
  const XmlElement* const journal = request.query.Child("lifeLogs");
  if (!journal) return;
  std::optional<int> lives;
  for (const XmlElement& line : journal->Children("lifeLog")) {
    const auto fields = base::Split(line.BodyText(), ',');
    // From the end, since some ways of writing a time hold a comma.
    if (fields.size() >= 4) lives = base::ParseInt(fields[fields.size() - 3]);
  }
  if (!lives) return;
  // The value is set and not added, which is why a repeated journal does no harm.
  request.db.Run("UPDATE accounts SET synced_lives = ? WHERE id = ?", {*lives, request.player.id});
}

}  // namespace

Routes LivesRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:asklife", Ask},
      {"tazu:iq:givelife", Answer},
      {"tazu:iq:redeemlife", Redeem},
      {"tazu:iq:askforlifefriends", ListAsked},
      {"tazu:iq:requestedlifefriends", ListAskers},
      {"tazu:iq:receivedlivesfromfriends", ListGifts},
      {"tazu:iq:syncLife", SyncJournal},
  };
  return kRoutes;
}

void AskForLife(Game& game, const Account& asker, const Account& asked) {
  // Only the time of the ask matters here: one that was answered still blocks the next until the
  // wait is over, and one that was never answered may be made again after it.
  if (game.db.SelectInt("SELECT 1 FROM life_asks WHERE asker = ? AND friend = ? AND asked_at > ?",
                        {asker.id, asked.id, CoolDownStart(game)})) {
    throw Refusal("Already asked");
  }
  // An older row for the same two players is replaced, which starts the wait anew and marks the
  // ask as open again.
  game.db.Run("REPLACE INTO life_asks VALUES (?, ?, ?, 0)", {asker.id, asked.id, NowMs()});
  PostAlert(game, asked.id,
            {.Type = AlertType::GiveLife,
             .AlertId = AskId(asker),
             .FriendId = asker.node,
             .Message = base::Isolated(asker.name) + " asks you for a life."});
}

void GiveLife(Game& game, const Account& giver, const Account& receiver) {
  // The first life from a giver makes the row with a count of 1, and each further one raises it,
  // so unredeemed lives add up.
  game.db.Run("INSERT INTO life_gifts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
              {receiver.id, giver.id});
  PostAlert(game, receiver.id,
            {.Type = AlertType::ClaimLife,
             .AlertId = GiftId(giver),
             .FriendId = giver.node,
             .Message = base::Isolated(giver.name) + " sent you a life.",
             .ClaimLifeCounter = 1});
  // Counted for the giver at the moment of giving, whether or not the life is ever redeemed.
  Tally(game, giver.id, Counter::lives_given);
}

}  // namespace local_server
