/*
 * Counts what players do and turns the counts into achievements and daily challenges with gems to
 * claim. Tally writes each count under two days, one that stands for ever and one for today, and
 * announces a goal when its target is crossed. Announcing pays nothing: the gems come only when
 * the player claims, and a row in the claims table stops a second payment. Both kinds of goal run
 * through the same code, with GoalList holding what sets them apart.
 */
#include "local_server/features/goals.h"

#include <algorithm>

#include "base/clock.h"
#include "base/enum_names.h"

namespace local_server {

// These spellings are the keys of the counters table and are compared with the counter names in
// the goals. Changing one cuts it off from the counts already stored under the old name.
constexpr auto NamesOf(Counter) {
  using enum Counter;
  return std::to_array<base::Named<Counter>>({
      {levels_played, "levels_played"},
      {levels_cleared, "levels_cleared"},
      {community_played, "community_played"},
      {community_cleared, "community_cleared"},
      {levels_created, "levels_created"},
      {worlds_opened, "worlds_opened"},
      {hints_used, "hints_used"},
      {favourites_added, "favourites_added"},
      {challenges_sent, "challenges_sent"},
      {challenges_accepted, "challenges_accepted"},
      {challenges_won, "challenges_won"},
      {lives_given, "lives_given"},
  });
}

namespace {

// Stands in the day column for counts that never lapse. No calendar day made by DailyChallenges
// comes out as 0, so the two cannot mix.
constexpr std::int64_t kEver = 0;

// Achievements and daily challenges differ only in this.
struct GoalList {
  // A reference into the game's data, so a GoalList must not outlive the Game it was made from.
  const std::vector<Goal>& goals;
  std::int64_t day;  // Whose counters and claims count.
  std::string_view element;
  std::string_view type;
  std::string_view announcement;
};

GoalList Achievements(const Game& game) {
  return {game.data.achievements, kEver, "achievement", "Achievement", "Achievement unlocked: "};
}

// The day is packed into one number: year 2031, month 3 and day 7 give 20310000 + 300 + 7 =
// 20310307. Nothing has to be reset at midnight, local time, because the new number has no
// counters or claims yet.
GoalList DailyChallenges(const Game& game) {
  const base::LocalTime now = base::ToLocal(base::Now());
  return {game.data.daily_challenges, now.year * 10000 + now.month * 100 + now.day,
          "daily_challenge", "DailyChallenge", "Daily challenge done: "};
}

// A counter that was never tallied has no row and has to read as 0; Tally builds on that for the
// first count.
std::int64_t ValueOf(Game& game, AccountId account, std::string_view counter, std::int64_t day) {
  return game.db.SelectInt("SELECT value FROM counters WHERE account = ? AND name = ? AND day = ?",
                           {account, counter, day});
}

std::string IconOf(const Game& game, const Goal& goal) {
  return game.web_address + "/goals/" + goal.icon + ".png";
}

// The list is made anew inside each request, so the day is the one on which the request comes in.
template <GoalList (*ListOf)(const Game&)>
void GetGoals(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const GoalList list = ListOf(game);
  for (const Goal& goal : list.goals) {
    if (goal.needs_friends && !player.IsSocial()) continue;
    // The count may run past the target: 14 against a target of 10 is sent below as 10 of 10.
    const std::int64_t value = ValueOf(game, player.id, goal.counter, list.day);
    xmpp::XmlElement& item = Put(reply, list.element);
    Put(item, "name", goal.name);
    Put(item, "description", goal.description);
    Put(item, "gems", goal.gems);
    Put(item, "url", IconOf(game, goal));
    // The client offers the claim only when the two are equal.
    Put(item, "current_value", std::min<std::int64_t>(value, goal.target));
    Put(item, "max_value", goal.target);
    Put(item, "is_claimed",
        db.SelectInt("SELECT 1 FROM claims WHERE account = ? AND goal = ? AND day = ?",
                     {player.id, goal.name, list.day}));
  }
}

template <GoalList (*ListOf)(const Game&)>
void ClaimGoal(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const GoalList list = ListOf(game);
  // Goals are known by name within their list, and claims store that name too. A goal that is
  // renamed therefore counts as unclaimed.
  const auto goal = std::ranges::find(list.goals, request.Echo("name"), &Goal::name);
  if (goal == list.goals.end()) throw Refusal("Unknown goal");
  if (ValueOf(game, player.id, goal->counter, list.day) < goal->target) {
    throw Refusal("Not reached yet");
  }
  // The insert is also the test: it changes no row when the claim exists already. It comes before
  // the payment, so a repeated request is refused before the purse is touched.
  if (!db.Run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", {player.id, goal->name, list.day})) {
    throw Refusal("Already claimed");
  }
  ChangePurse(game, player.id, {.gems = goal->gems});
}

}  // namespace

Routes GoalRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:getachievements", GetGoals<Achievements>},
      {"tazu:iq:getdailychallenges", GetGoals<DailyChallenges>},
      {"tazu:iq:claimachievement", ClaimGoal<Achievements>},
      {"tazu:iq:claimdailychallenge", ClaimGoal<DailyChallenges>},
  };
  return kRoutes;
}

// The amount is added to both the lasting and the daily count, each read and written under its own
// day.
void Tally(Game& game, AccountId account, Counter counter, int amount) {
  const std::string_view name = base::NameOf(counter);
  for (const GoalList& list : {Achievements(game), DailyChallenges(game)}) {
    const std::int64_t before = ValueOf(game, account, name, list.day);
    const std::int64_t after = before + amount;
    game.db.Run("REPLACE INTO counters VALUES (?, ?, ?, ?)", {account, name, list.day, after});
    for (const Goal& goal : list.goals) {
      // Passes only when this very step crosses the target. With a target of 10, going from 9 to
      // 10 or from 8 to 12 announces the goal, while going from 10 to 11 does not.
      if (goal.counter != name || before >= goal.target || after < goal.target) continue;
      xmpp::XmlElement& query = game.lobby.Push(account, "tazu:iq:achievementfinish");
      Put(query, "achievement_id", goal.name);
      Put(query, "message", std::string(list.announcement) + goal.name);
      Put(query, "type", list.type);
    }
  }
}

std::int64_t TotalOf(Game& game, AccountId account, Counter counter) {
  return ValueOf(game, account, base::NameOf(counter), kEver);
}

void PutReachedAchievements(Game& game, AccountId account, xmpp::XmlElement& list) {
  for (const Goal& goal : game.data.achievements) {
    // Claims play no part here: a goal is listed once its target is reached, whether or not its
    // gems were taken.
    if (ValueOf(game, account, goal.counter, kEver) < goal.target) continue;
    xmpp::XmlElement& item = Put(list, "achievement");
    Put(item, "url", IconOf(game, goal));
    Put(item, "title", goal.name);
  }
}

void GiveUpReachedGoals(Game& game, AccountId account) {
  for (const GoalList& list : {Achievements(game), DailyChallenges(game)}) {
    for (const Goal& goal : list.goals) {
      if (ValueOf(game, account, goal.counter, list.day) < goal.target) continue;
      // The same row that ClaimGoal writes, but without the gems, so a later claim is refused.
      // Goals that are not yet reached get no row and can still be earned.
      game.db.Run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", {account, goal.name, list.day});
    }
  }
}

}  // namespace local_server
