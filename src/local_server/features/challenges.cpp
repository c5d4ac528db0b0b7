/*
 * Runs wagers between friends over a level, from sending to payout. A challenge starts open and
 * unaccepted; accepting it takes the receiver's stake and restarts the clock, and it ends by a
 * reported success, a forfeit or the expiry of its deadline. Endings go through Finish, which
 * stores the result, pays, and tells the challenger. The result is kept from the challenger's
 * side, so the receiver's view is its mirror image. A challenge in memory is a copy of its row,
 * and a change lasts only once it is stored.
 */
#include "local_server/features/challenges.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "base/text.h"
#include "local_server/features/alerts.h"
#include "local_server/features/goals.h"
#include "local_server/features/levels.h"

namespace local_server {
namespace {

using records::AlertType;
using Result = records::ChallengeResultType;
using xmpp::XmlElement;

// Both the stored values and the ones sent to the client. LoadChallenges takes a status other than
// the first as not accepted.
constexpr std::string_view kAccepted = "Accepted";
constexpr std::string_view kNotAccepted = "NotAccepted";

// The four lists of a player's log, as conditions on the player, ?1.
constexpr std::string_view kSent = "challenger = ?1 AND result = ''";
constexpr std::string_view kReceived = "receiver = ?1 AND result = ''";
// The result is the challenger's, so a receiver has won where it says 'LOSE'. A challenge that
// ended as 'GIVEUP' is in none of the four lists.
constexpr std::string_view kWon =
    "(challenger = ?1 AND result = 'WIN') OR (receiver = ?1 AND result = 'LOSE')";
constexpr std::string_view kLost =
    "(challenger = ?1 AND result = 'LOSE') OR (receiver = ?1 AND result = 'WIN')";

// One wager of one challenger with one receiver. A level sent to three friends makes three of
// these.
struct Challenge {
  // The client forms the same id for the alert that it makes of a pushed result.
  std::string AlertId() const { return receiver.node + puzzle; }

  std::string puzzle;
  Account challenger;
  Account receiver;
  bool accepted = false;
  // The stake of one side. The challenger pays it on sending, the receiver on accepting.
  std::int64_t cost = 0;
  std::int64_t retry_cost = 0;
  // In milliseconds, on the clock of NowMs. Until the challenge is accepted it limits the time to
  // accept, and afterwards the time to solve.
  std::int64_t deadline = 0;
  // The challenger's, GIVEUP meaning never accepted. Nothing while the challenge runs.
  std::optional<Result> result;
};

// Turns the configured hours into the milliseconds that deadlines use: 24 hours would give
// 86,400,000.
std::int64_t TimeAllowed(const Game& game) {
  return std::chrono::milliseconds(std::chrono::hours(game.data.challenge_hours)).count();
}

// The condition becomes part of the SQL text, so it must be a constant of the code; anything from
// a request belongs in `values`. The rows come with the latest deadline first, and both accounts
// are loaded afresh for each.
std::vector<Challenge> LoadChallenges(Game& game, std::string_view condition,
                                      Database::Values values) {
  std::vector<Challenge> challenges;
  for (const Row& row : game.db.Select(
           fmt::format("SELECT * FROM challenges WHERE {} ORDER BY deadline DESC", condition),
           values)) {
    challenges.push_back({.puzzle = row.Text("puzzle"),
                          .challenger = LoadAccount(game, row.Int("challenger")),
                          .receiver = LoadAccount(game, row.Int("receiver")),
                          .accepted = row.Text("status") == kAccepted,
                          .cost = row.Int("cost"),
                          .retry_cost = row.Int("retry_cost"),
                          .deadline = row.Int("deadline"),
                          .result = base::ParseEnum<Result>(row.Text("result"))});
  }
  return challenges;
}

// Writes the whole row, so the values must keep the order of the table's columns. A running
// challenge gets an empty result, which is what the lists and the expiry look for.
void Store(Game& game, const Challenge& c) {
  game.db.Run("REPLACE INTO challenges VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {c.puzzle, c.challenger.id, c.receiver.id, c.accepted ? kAccepted : kNotAccepted,
               c.cost, c.retry_cost, c.deadline, c.result ? base::NameOf(*c.result) : ""});
}

// The challenge that `named` speaks of, among those that `player` has received.
std::optional<Challenge> FindReceived(Game& game, const Account& player, const XmlElement& named) {
  // Nodes are unique only together with a login type, so the challenger's may fit several
  // accounts. If more than one of them sent this puzzle, the one with the latest deadline is
  // taken.
  const auto found = LoadChallenges(
      game,
      "receiver = ? AND puzzle = ? AND challenger IN (SELECT id FROM accounts WHERE node = ?)",
      {player.id, named.ChildText("puzzle_id"), named.ChildText("challenger_id")});
  return found.empty() ? std::nullopt : std::optional(found.front());
}

// Searches only what the player has received, so the requests built on this cannot act on a
// challenge that the player sent or that belongs to others.
Challenge NamedChallenge(const Request& request) {
  request.Echo("challenger_id");
  request.Echo("puzzle_id");
  const auto challenge = FindReceived(request.game, request.player, request.query);
  if (!challenge) throw Refusal("Unknown challenge");
  return *challenge;
}

void RequireRunning(const Challenge& challenge) {
  if (challenge.result) throw Refusal("The challenge is over");
}

void RequireAccepted(const Challenge& challenge) {
  // Comes first, so that a finished challenge is refused as over, even if it was never accepted.
  RequireRunning(challenge);
  if (!challenge.accepted) throw Refusal("The challenge has not been accepted");
}

// Gives 0 for a finished challenge and for one past its deadline that has not been expired yet,
// never a negative time.
std::int64_t TimeLeft(const Challenge& challenge) {
  return challenge.result ? 0 : std::max<std::int64_t>(0, challenge.deadline - NowMs());
}

// Lists call the price of a retry "retry", and pushes "retry_cost".
void PutOpponent(const Game& game, XmlElement& item, const Challenge& challenge, AccountId viewer,
                 std::string_view retry_name) {
  // The entry names the other side: the receiver to the challenger, and the challenger to the
  // receiver.
  const bool sent = challenge.challenger.id == viewer;
  Put(item, "fbid", sent ? challenge.receiver.node : challenge.challenger.node);
  Put(item, "status", challenge.accepted ? kAccepted : kNotAccepted);
  Put(item, "max_time", TimeAllowed(game));
  Put(item, "remaining_time", TimeLeft(challenge));
  Put(item, "cost", challenge.cost);
  Put(item, retry_name, challenge.retry_cost);
}

XmlElement& PutChallenge(Game& game, XmlElement& parent, const Challenge& challenge,
                         AccountId viewer) {
  XmlElement& puzzle = PutLevel(game, parent, challenge.puzzle, viewer);
  Put(puzzle, "ptype", challenge.challenger.id == viewer ? "SENT" : "RECEIVED");
  return puzzle;
}

// Returns the puzzle element inside the pushed message, so that the caller can still add to it, as
// Finish does with the result.
XmlElement& PushChallenge(Game& game, std::string_view ns, const Challenge& challenge,
                          AccountId to) {
  XmlElement& puzzle = PutChallenge(game, game.lobby.Push(to, ns), challenge, to);
  PutOpponent(game, puzzle, challenge, to, "retry_cost");
  return puzzle;
}

// Must be reached only once per challenge, since it pays without looking at an earlier result; the
// callers check that. It works on its own copy, so the caller's challenge stays without a result.
void Finish(Game& game, Challenge challenge, Result result) {
  challenge.result = result;
  Store(game, challenge);
  if (result == Result::GIVEUP) {
    // Nobody accepted, so only the challenger has paid, and gets that stake back.
    ChangePurse(game, challenge.challenger.id, {.gems = challenge.cost});
  } else {
    const AccountId winner = (result == Result::WIN ? challenge.challenger : challenge.receiver).id;
    // Both sides have paid by now, and the winner takes both stakes: at a cost of 50, 100 gems.
    ChangePurse(game, winner, {.gems = 2 * challenge.cost});
    Tally(game, winner, Counter::challenges_won);
  }

  // The challenge carries its result by now, so the pushed entry shows no time remaining.
  const AccountId challenger = challenge.challenger.id;
  Put(PushChallenge(game, "tazu:iq:receivechallengeresult", challenge, challenger), "rtype",
      base::NameOf(result));
  // Removes the notice that Accept posted; the id must be built the same way in both places.
  SettleAlert(game, challenger, AlertType::ChallengeInProgress, "running-" + challenge.AlertId());
  // Kept but not pushed: the client makes this alert itself from the result pushed above, under
  // the same id.
  KeepAlert(game, challenger,
            {.Type = AlertType::ChallengeResult,
             .AlertId = challenge.AlertId(),
             .FriendId = challenge.receiver.node,
             .Message = "Here is the result of your challenge.",
             .ResultType = result});
}

// The receiver gave up, or ran out of time. Said of a finished challenge it changes nothing.
void Forfeit(Game& game, const Challenge& challenge) {
  if (!challenge.result) Finish(game, challenge, challenge.accepted ? Result::WIN : Result::GIVEUP);
}

void Send(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const std::string& puzzle = request.Echo("puzzle_id");
  RequireLevel(game, puzzle);
  int sent = 0;
  // One id that is unknown or not a friend refuses the request. Friends already challenged are
  // merely skipped, and so is an id that is named twice, as its first mention has opened the
  // challenge.
  for (const std::string& id : base::Split(request.Echo("user_id"), ',')) {
    if (OpenChallenge(game, player, FriendOf(game, player, id), puzzle, game.data.challenge_cost)) {
      ++sent;
    }
  }
  if (sent == 0) throw Refusal("Already challenged");
  // Only the challenges that were opened are paid for: three friends at 10 gems, one of them
  // already challenged, cost 20.
  ChangePurse(game, player.id, {.gems = -std::int64_t{sent} * game.data.challenge_cost});
  Tally(game, player.id, Counter::challenges_sent, sent);
}

void Accept(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  Challenge challenge = NamedChallenge(request);
  RequireRunning(challenge);
  // Accepting again charges nothing and leaves the deadline alone; it only reports the time left.
  if (!challenge.accepted) {
    // The charge comes first, so a player who cannot pay is refused before the challenge is marked
    // as accepted.
    ChangePurse(game, player.id, {.gems = -challenge.cost});
    challenge.accepted = true;
    // The full time starts anew, however long the challenge waited to be accepted.
    challenge.deadline = NowMs() + TimeAllowed(game);
    Store(game, challenge);
    Tally(game, player.id, Counter::challenges_accepted);
    PostAlert(game, challenge.challenger.id,
              {.Type = AlertType::ChallengeInProgress,
               .AlertId = "running-" + challenge.AlertId(),
               .FriendId = player.node,
               .Message = base::Isolated(player.name) + " has accepted your challenge."});
  }
  Put(reply, "remaining_time", TimeLeft(challenge));
}

// The price does not rise: the next retry costs the same as this one. The stake and the deadline
// stay as they are.
void Retry(const Request& request) {
  const Challenge challenge = NamedChallenge(request);
  RequireAccepted(challenge);
  ChangePurse(request.game, request.player.id, {.gems = -challenge.retry_cost});
  Put(request.reply, "next_cost", challenge.retry_cost);
}

void Report(const Request& request) {
  using Status = records::CompletedChallenge::Type;
  const Challenge challenge = NamedChallenge(request);
  const auto status = base::ParseEnum<Status>(request.Echo("status"));
  if (!status) throw Refusal("Unknown status");
  // Needs no acceptance, so this is also how a player declines: unaccepted, it returns the
  // challenger's stake; accepted, it makes the challenger the winner.
  if (status != Status::Success) return Forfeit(request.game, challenge);
  // A win that is reported twice is paid once.
  if (challenge.result == Result::LOSE) return;
  // Refuses a success that comes after the challenge has ended some other way, such as by its
  // deadline, and one for a challenge whose stake was never paid.
  RequireAccepted(challenge);
  Finish(request.game, challenge, Result::LOSE);
}

// Every entry is confirmed, known or not: the client sends its whole queue until one reply
// succeeds.
void SyncGivenUp(const Request& request) {
  const XmlElement* const given_up = request.query.Child("challenges");
  // Added before the check, so the reply has this element even when the request brought no list.
  XmlElement& confirmed = Put(request.reply, "challenges");
  if (!given_up) return;
  for (const XmlElement& entry : given_up->Children("challenge")) {
    const auto challenge = FindReceived(request.game, request.player, entry);
    if (challenge) Forfeit(request.game, *challenge);
    confirmed.AddElement(entry);
  }
}

// A level sent to several friends is one entry with several opponents.
void PutList(const Request& request, std::string_view condition) {
  const auto& [game, db, player, query, reply] = request;
  XmlElement& list = Put(reply, "Puzzles");
  std::map<std::string, XmlElement*> opponents_of_sent;
  for (const Challenge& challenge : LoadChallenges(game, condition, {player.id})) {
    XmlElement* alone = nullptr;
    // A reference to the pointer, so that setting it below also fills the map. Sent challenges of
    // one puzzle share a slot; a received one uses the empty local and always begins an entry of
    // its own. The pointers in the map are used again later, so the elements must not move while
    // the list grows.
    XmlElement*& opponents =
        challenge.challenger.id == player.id ? opponents_of_sent[challenge.puzzle] : alone;
    if (!opponents) opponents = &Put(PutChallenge(game, list, challenge, player.id), "friends");
    PutOpponent(game, Put(*opponents, "to_or_from"), challenge, player.id, "retry");
  }
}

void ListRunning(const Request& request) {
  const std::string& side = request.Echo("ptype");
  if (side != "SENT" && side != "RECEIVED") throw Refusal("Unknown kind of list");
  PutList(request, side == "SENT" ? kSent : kReceived);
}

void ListFinished(const Request& request) {
  const std::string& result = request.Echo("rtype");
  if (result != "WIN" && result != "LOSE") throw Refusal("Unknown kind of list");
  PutList(request, result == "WIN" ? kWon : kLost);
}

// Uses the same conditions as the lists but counts challenges, not entries: a level sent to three
// friends counts as 3 and is listed once.
void CountLog(const Request& request) {
  const auto count = [&](std::string_view condition) {
    return request.db.SelectInt(fmt::format("SELECT count(*) FROM challenges WHERE {}", condition),
                                {request.player.id});
  };
  Put(request.reply, "received_count", count(kReceived));
  Put(request.reply, "sent_count", count(kSent));
  Put(request.reply, "won_count", count(kWon));
  Put(request.reply, "lost_count", count(kLost));
}

// The friend picker shows the status as it stands, beside the friend.
std::string_view StatusShown(const Challenge& challenge) {
  // The challenger's loss means that the friend solved the level.
  if (challenge.result) return challenge.result == Result::LOSE ? "Solved" : "Not Solved";
  return challenge.accepted ? "Accepted" : "Not Accepted";
}

// Leaves out challenges that were given up, in step with OpenChallenge, which lets such a friend
// be challenged again.
void ListChallengedFriends(const Request& request) {
  for (const Challenge& challenge :
       LoadChallenges(request.game, "challenger = ? AND puzzle = ? AND result != 'GIVEUP'",
                      {request.player.id, request.Echo("puzzle_id")})) {
    XmlElement& item = Put(request.reply, "Friends");
    Put(item, "fbid", challenge.receiver.node);
    Put(item, "status", StatusShown(challenge));
  }
}

}  // namespace

Routes ChallengeRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:sendchallenge", Send},
      {"tazu:iq:challengeaccepted", Accept},
      {"tazu:iq:retrychallenge", Retry},
      {"tazu:iq:challengeover", Report},
      {"tazu:iq:syncgivenupchallenges", SyncGivenUp},
      {"tazu:iq:getchallenges", ListRunning},
      {"tazu:iq:getchallengeresult", ListFinished},
      {"tazu:iq:getchallengelogcount", CountLog},
      {"tazu:iq:getchallengedfriends", ListChallengedFriends},
  };
  return kRoutes;
}

// Does not charge the stake; that is left to the caller, as Send does after counting. A pair can
// have one challenge per puzzle and direction, running or finished, unless it ended as 'GIVEUP';
// otherwise this gives false and changes nothing.
bool OpenChallenge(Game& game, const Account& challenger, const Account& receiver,
                   const std::string& puzzle_id, std::int64_t stake) {
  if (game.db.SelectInt("SELECT 1 FROM challenges WHERE puzzle = ? AND challenger = ? "
                        "AND receiver = ? AND result != 'GIVEUP'",
                        {puzzle_id, challenger.id, receiver.id})) {
    return false;
  }
  const Challenge challenge{.puzzle = puzzle_id,
                            .challenger = challenger,
                            .receiver = receiver,
                            .cost = stake,
                            .retry_cost = game.data.challenge_retry_cost,
                            .deadline = NowMs() + TimeAllowed(game)};
  Store(game, challenge);
  PushChallenge(game, "tazu:iq:receivechallenge", challenge, receiver.id);
  return true;
}

// A passed deadline ends nothing by itself: the challenge runs on until this is called. Late ones
// that were accepted go to the challenger, and the others are refunded. The list is read in full
// before the first is finished, so the updates do not disturb the query.
void ExpireChallenges(Game& game) {
  for (const Challenge& late : LoadChallenges(game, "result = '' AND deadline <= ?", {NowMs()})) {
    Forfeit(game, late);
  }
}

}  // namespace local_server
