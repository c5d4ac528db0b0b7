/*
 * Creates accounts and fills them: the sample players on an empty database, and a player's own
 * account at the first login. SignIn opens world 0 for a new account; for a social one it also
 * sends the samples' welcome and notes in `former_guest` a guest of the same name and password.
 * That column carries the state of the move: OfferMigration asks while it is nonzero, and Migrate
 * sets it to 0 on either answer, after moving the belongings on a yes. AddSamples has to run
 * before the first login, since a single account makes it do nothing.
 */
#include "local_server/features/newcomers.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"
#include "local_server/features/alerts.h"
#include "local_server/features/challenges.h"
#include "local_server/features/goals.h"
#include "local_server/features/levels.h"
#include "local_server/features/lives.h"
#include "local_server/features/progress.h"

namespace local_server {
namespace {

using records::LoginType;

constexpr std::size_t kLongestNode = 128;

// Other players' clients put a user id into addresses, file names and comma lists, and strip "fb_".
bool IsUsableNode(const std::string& node) {
  // isalnum is undefined for negative values, hence the unsigned parameter. The search below
  // covers the whole name, so "my_fb_x" is refused like "fb_x".
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  return !node.empty() && node.size() <= kLongestNode && std::ranges::all_of(node, allowed) &&
         node.find("fb_") == node.npos;
}

// Gives the ids of the sample's levels.
std::vector<std::string> AddSample(Game& game, const Sample& sample) {
  const AccountId id = CreateAccount(game, LoginType::FACEBOOK, sample.node).id;
  game.db.Run("UPDATE accounts SET name = ?, gender = ?, avatar = ?, gems = ? WHERE id = ?",
              {sample.name, sample.gender, sample.avatar, sample.gems, id});
  // The position in `progress` is the world. A highest level of 4 in a fresh world tallies 5
  // cleared levels, as levels count from 0.
  for (int world = 0; base::HasIndex(sample.progress, world); ++world) {
    Tally(game, id, Counter::levels_cleared,
          RaiseProgress(game, id, world, sample.progress[world]));
  }
  std::vector<std::string> levels;
  for (const LevelData& level : sample.levels) levels.push_back(Publish(game, id, level));
  return levels;
}

// An empty alert, or a name that matches no sample account, skips its own part of the welcome and
// leaves the others.
void Greet(Game& game, const Account& player) {
  const Greeting& greeting = game.data.greeting;
  const auto sample = [&](const std::string& node) {
    return FindAccount(game, LoginType::FACEBOOK, node);
  };
  if (!greeting.alert.empty()) {
    PostAlert(
        game, player.id,
        {.Type = records::AlertType::General, .AlertId = "welcome", .Message = greeting.alert});
  }
  if (const auto giver = sample(greeting.life_from)) GiveLife(game, *giver, player);
  if (const auto asker = sample(greeting.life_asked_by)) AskForLife(game, *asker, player);
  if (const auto challenger = sample(greeting.challenge_from)) {
    const auto level = game.db.SelectOne(
        "SELECT id FROM levels WHERE creator = ? ORDER BY world, number LIMIT 1", {challenger->id});
    // The sample stakes like any challenger, so that settling the challenge makes no gems. Should
    // newcomers have won all of his, the challenge stays a promise kept, staked by neither side.
    const std::int64_t cost = game.data.challenge_cost;
    // With a cost of 20, a sample holding 50 gems stakes 20 and one holding 15 stakes 0. The purse
    // is charged below once the challenge has been opened.
    const std::int64_t stake = challenger->purse.gems >= cost ? cost : 0;
    if (level && OpenChallenge(game, *challenger, player, level->Text("id"), stake)) {
      ChangePurse(game, challenger->id, {.gems = -stake});
    }
  }
}

AccountId FormerGuestOf(Game& game, const Account& player) {
  return game.db.SelectInt("SELECT former_guest FROM accounts WHERE id = ?", {player.id});
}

void MoveBelongings(Game& game, const Account& guest, const Account& player) {
  // ?1 is the player and ?2 the guest throughout. Where both have a row, progress and counters
  // keep the larger value, not the sum: 12 as guest and 5 as player give 12.
  const Database::Values to_from = {player.id, guest.id};
  for (const char* statement : {
           "UPDATE levels SET creator = ?1 WHERE creator = ?2",
           "UPDATE OR REPLACE favourites SET account = ?1 WHERE account = ?2",
           "INSERT OR IGNORE INTO favourites_ever SELECT puzzle, ?1 FROM favourites_ever "
           "WHERE account = ?2",
           // The guest keeps its counters, so it must keep its claims as well.
           "INSERT OR IGNORE INTO claims SELECT ?1, goal, day FROM claims WHERE account = ?2",
           "INSERT INTO progress SELECT ?1, world, level FROM progress WHERE account = ?2 "
           "ON CONFLICT DO UPDATE SET level = max(level, excluded.level)",
           "INSERT INTO counters SELECT ?1, name, day, value FROM counters WHERE account = ?2 "
           "ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
       }) {
    game.db.Run(statement, to_from);
  }
  // The player may now claim what the guest had reached, so the guest may not as well.
  GiveUpReachedGoals(game, guest.id);

  const Purse& held = guest.purse;
  // Life limits are not added together. A guest's 8 and a player's 5 add 3, which makes 8; a
  // guest's 5 and a player's 8 add nothing. Gems and hints do add up, and are taken from the guest
  // in the same amounts.
  const std::int64_t extra_lives = std::max<std::int64_t>(0, held.max_life - player.purse.max_life);
  ChangePurse(game, guest.id, {-held.gems, -held.first_step, -held.solve});
  ChangePurse(game, player.id, {held.gems, held.first_step, held.solve, extra_lives});
  PushProgress(game, player.id);
}

// SignIn found the guest by the player's own name, so `guest_id` has to equal the player's node.
// An unreadable response is refused before anything changes, which leaves the question open.
void Migrate(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  if (request.Text("guest_id") != player.node) throw Refusal("Not your guest account");
  const auto agreed = base::ParseBool(request.Echo("response"));
  if (!agreed) throw Refusal("response is neither true nor false");
  if (const AccountId guest = FormerGuestOf(game, player); guest && *agreed) {
    MoveBelongings(game, LoadAccount(game, guest), player);
  }
  // Clearing this after a yes as well keeps a repeated request from moving the belongings again.
  db.Run("UPDATE accounts SET former_guest = 0 WHERE id = ?", {player.id});
}

}  // namespace

Routes NewcomerRoutes() {
  static constexpr Route kRoutes[] = {{"tazu:iq:migrate", Migrate}};
  return kRoutes;
}

void AddSamples(Game& game) {
  if (game.db.SelectInt("SELECT count(*) FROM accounts") > 0) return;
  std::vector<std::string> levels;
  // A favourite's place counts through the levels of all samples in order, so publishing must be
  // finished before the second loop. If the first sample has 2 levels, place 3 is the second level
  // of the next sample. `at` throws on a place past the end.
  for (const Sample& sample : game.data.samples) {
    std::ranges::copy(AddSample(game, sample), std::back_inserter(levels));
  }
  for (const Sample& sample : game.data.samples) {
    const AccountId id = FindAccount(game, LoginType::FACEBOOK, sample.node)->id;
    for (const int place : sample.favourites) AddFavourite(game, id, levels.at(place));
  }
}

Account SignIn(Game& game, const Credentials& credentials) {
  const auto& [type, user, password] = credentials;
  if (const auto known = FindAccount(game, type, user)) {
    if (!HasPassword(game, known->id, password)) throw Refusal("Wrong password");
    return *known;
  }
  if (!IsUsableNode(user) || password.empty()) throw Refusal("Unusable name or password");

  const Account player = CreateAccount(game, type, user);
  SetPassword(game, player.id, password);
  // Writes the row that makes world 0 open. Without it the world would count as locked, not as
  // unsolved.
  RaiseProgress(game, player.id, /*world=*/0, kNothingSolved);
  if (!player.IsSocial()) return player;

  Greet(game, player);
  // The password shows that the guest of this name is the same person.
  const auto guest = FindAccount(game, LoginType::GUEST, user);
  if (guest && HasPassword(game, guest->id, password)) {
    game.db.Run("UPDATE accounts SET former_guest = ? WHERE id = ?", {guest->id, player.id});
  }
  return player;
}

void OfferMigration(Game& game, const Account& player) {
  if (!FormerGuestOf(game, player)) return;
  Put(game.lobby.Push(player.id, "tazu:iq:asktomigrate"), "message",
      "Move the progress, gems and levels of your guest account to this one?");
}

}  // namespace local_server
