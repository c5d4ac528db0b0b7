/*
 * Keeps the highest solved level of each player and world, and pays for new ones. A missing row in
 * `progress` means a locked world, a row with kNothingSolved an open one. The client's record
 * passes through ReadItem, which checks and limits it, to RaiseProgress, whose count of gained
 * levels decides the reward and the tally. GetReward quotes a reward without paying it, and
 * PushProgress queues the stored state in the form that ReadItem reads.
 */
#include "local_server/features/progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "local_server/features/goals.h"

namespace local_server {
namespace {

// Nothing while the world is locked.
std::optional<int> HighestSolved(Game& game, AccountId account, int world) {
  const auto row = game.db.SelectOne("SELECT level FROM progress WHERE account = ? AND world = ?",
                                     {account, world});
  return row ? std::optional<int>(row->Int("level")) : std::nullopt;
}

// Levels count from 0: with 20 per world and 3 editor's choices for this one, the last level is
// 22.
int LastLevel(const Game& game, int world) {
  const auto added = std::ranges::count(game.data.editors_choice, world, &LevelData::world);
  return game.data.levels_per_world + static_cast<int>(added) - 1;
}

// Adds what the first win of a level pays.
void AddReward(Purse& total, const Rewards& rewards, int world, int level) {
  // The index is not checked here, so callers test the world with IsWorld first. With a milestone
  // every 5 levels, levels 4, 9 and 14 pay the extra on top of the usual gems; 0 or less turns
  // milestones off, and so never reaches the remainder.
  total.gems += rewards.gems_by_world[world];
  if (rewards.milestone_every <= 0 || (level + 1) % rewards.milestone_every != 0) return;
  total.gems += rewards.milestone.gems;
  total.first_step += rewards.milestone.first_step;
  total.solve += rewards.milestone.solve;
}

// An item of a progress record is "1_world_level", or "0_..." for a locked world.
std::optional<Standing> ReadItem(const Game& game, const std::string& item) {
  // "1_2_7" is level 7 of world 2. Both numbers must parse even in the item of a locked world, or
  // the record is refused.
  const auto fields = base::Split(item, '_');
  const auto world = fields.size() == 3 ? base::ParseInt(fields[1]) : std::nullopt;
  const auto level = fields.size() == 3 ? base::ParseInt(fields[2]) : std::nullopt;
  if (!world || !level) throw Refusal("Malformed progress record");
  if (fields[0] == "0") return std::nullopt;
  if (!IsWorld(game, *world)) {
    // The very last win opens a world that does not exist.
    if (*level == kNothingSolved) return std::nullopt;
    throw Refusal("Unknown world");
  }
  // The clamp bounds what a record can earn: where 22 is the last level, a reported 500 counts as
  // 22.
  return Standing{*world, std::clamp(*level, kNothingSolved, LastLevel(game, *world))};
}

void UpdateProgress(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  Purse reward;
  int cleared = 0;
  for (const std::string& item : base::Split(request.Text("record"), '|')) {
    const auto reached = ReadItem(game, item);
    if (!reached) continue;
    // Going from level 4 to 7 gains 3, and the loop below pays for levels 7, 6 and 5. The same
    // item sent again gains 0 and pays nothing.
    const int gained = RaiseProgress(game, player.id, reached->world, reached->level);
    for (int i = 0; i < gained; ++i) {
      AddReward(reward, game.data.rewards, reached->world, reached->level - i);
    }
    cleared += gained;
  }
  if (cleared == 0) return;
  ChangePurse(game, player.id, reward);
  Tally(game, player.id, Counter::levels_cleared, cleared);
}

// The client asks as the first run of a level starts, which is all we hear of a level being played.
void GetReward(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  request.Echo("world");
  request.Echo("level");
  const int world = request.Number("world");
  const int level = request.Number("level");
  Purse reward;
  // This is a quote; the purse changes when UpdateProgress hears of the win. A locked world counts
  // as unsolved here, and a negative level fails the last test, so its quote is zero.
  if (IsWorld(game, world) && level <= LastLevel(game, world) &&
      level > HighestSolved(game, player.id, world).value_or(kNothingSolved)) {
    AddReward(reward, game.data.rewards, world, level);
  }
  xmpp::XmlElement& rewards = Put(reply, "rewards");
  Put(rewards, "lives", 0);
  Put(rewards, "gems", reward.gems);
  Put(rewards, "hints", reward.first_step + reward.solve);
  Tally(game, player.id, Counter::levels_played);
}

// No progress push follows: the client opens the world itself, and would then open one more.
void UnlockWorld(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const int world = request.Number("unlocked_world");
  if (!IsWorld(game, world)) throw Refusal("Unknown world");
  // Returning before the charge makes a repeated request cost nothing.
  if (HighestSolved(game, player.id, world)) return;
  ChangePurse(game, player.id, {.gems = -game.data.store.world_cost});
  RaiseProgress(game, player.id, world, kNothingSolved);
}

void GetProfile(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const Account shown = AccountAt(game, player, request.Echo("user_id"));
  const auto total = [&](Counter counter) { return TotalOf(request.game, shown.id, counter); };
  using enum Counter;
  // Levels won offline were played without our hearing of it.
  Put(reply, "total_level_played", std::max(total(levels_played), total(levels_cleared)));
  Put(reply, "total_level_cleared", total(levels_cleared));
  Put(reply, "total_comm_level_played", total(community_played));
  Put(reply, "total_comm_level_cleared", total(community_cleared));
  Put(reply, "total_level_created", total(levels_created));
  Put(reply, "total_shared_level", total(challenges_sent));
  Put(reply, "total_accepted_challenge", total(challenges_accepted));
  PutReachedAchievements(game, shown.id, Put(reply, "achievements"));
}

}  // namespace

Routes ProgressRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:updatecurrentuserinformation", UpdateProgress},
      {"tazu:iq:getreward", GetReward},
      {"tazu:iq:unlockworld", UnlockWorld},
      {"tazu:iq:getcurrentuserinfo", GetProfile},
  };
  return kRoutes;
}

// The list of gems per world settles which worlds exist, so a further world needs an entry there.
bool IsWorld(const Game& game, int world) {
  return base::HasIndex(game.data.rewards.gems_by_world, world);
}

// Stores the world and level as given, so request handlers must check them first. Opening a world
// with kNothingSolved gains 0; a first report of level 2 gains 3, for levels 0 to 2. World 0 is
// kept out of worlds_opened, as SignIn opens it for new accounts at no cost.
int RaiseProgress(Game& game, AccountId account, int world, int level) {
  const auto before = HighestSolved(game, account, world);
  if (before && level <= *before) return 0;
  game.db.Run("REPLACE INTO progress VALUES (?, ?, ?)", {account, world, level});
  if (!before && world > 0) Tally(game, account, Counter::worlds_opened);
  return level - before.value_or(kNothingSolved);
}

Standing StandingOf(Game& game, AccountId account) {
  // The highest open world decides, whatever was solved below it: level 19 in world 0 and level 3
  // in world 1 give {1, 3}. An account without rows gets world 0 with nothing solved.
  const auto row = game.db.SelectOne(
      "SELECT * FROM progress WHERE account = ? ORDER BY world DESC LIMIT 1", {account});
  if (!row) return {};
  return {static_cast<int>(row->Int("world")), static_cast<int>(row->Int("level"))};
}

// Queues the push; Lobby::Deliver sends it. Locked worlds have no row and so do not appear.
void PushProgress(Game& game, AccountId account) {
  xmpp::XmlElement& progress =
      Put(game.lobby.Push(account, "tazu:iq:receiveplayerprogress"), "progress");
  for (const Row& row :
       game.db.Select("SELECT * FROM progress WHERE account = ? ORDER BY world", {account})) {
    Put(progress, "world", fmt::format("1_{}_{}", row.Int("world"), row.Int("level")));
  }
}

}  // namespace local_server
