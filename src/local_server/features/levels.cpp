/*
 * Stores levels that players make, lists them and keeps count of favourites, plays and wins. The
 * levels table also takes in the game's own levels, but only when one is first named: RequireLevel
 * copies it there, and from then on the SQL treats it like the others. Handlers that act on one
 * level therefore go through NamedLevel first. New levels pass IsWellFormed and PublishOnce before
 * Publish stores them, so a level that is sent twice keeps its first id. PutLevel writes a stored
 * level into a reply.
 */
#include "local_server/features/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"
#include "local_server/features/goals.h"
#include "local_server/features/progress.h"

namespace local_server {
namespace {

using records::PuzzleType;
using xmpp::XmlElement;

constexpr std::size_t kLongestList = 200;
constexpr std::size_t kLongestText = 1000;
constexpr std::size_t kQuestionFields = 14;
constexpr std::size_t kBoardCells = 49;

// Only the outline: other players' clients read these texts, and check the rest themselves.
bool IsWellFormed(const Game& game, const LevelData& level) {
  const auto fields = base::Split(level.grid, ',');
  // The number of fields is tested before the first is read. A grid passes with 14 fields
  // separated by commas, the first of them 49 characters long and made only of the digits 0 to 5;
  // both texts may be up to 1000 bytes long, that length included.
  return IsWorld(game, level.world) && fields.size() == kQuestionFields &&
         fields[0].size() == kBoardCells &&
         fields[0].find_first_not_of("012345") == std::string::npos &&
         level.grid.size() <= kLongestText && level.solution.size() <= kLongestText;
}

// World 0 and level 12 give "W-0P-12".
std::string BuiltInId(int world, int level) { return fmt::format("W-{}P-{}", world, level); }

// The level that the client has under this id without our storing it.
std::optional<LevelData> FindOwnLevel(const Game& game, const std::string& id) {
  for (const LevelData& level : game.data.level_set) {
    if (id == BuiltInId(level.world, level.level)) return level;
  }
  for (const records::DefaultPuzzleInfo& level : game.built_in_levels) {
    if (id == BuiltInId(level.World, level.Level)) {
      return LevelData{level.Question, level.Solution, level.World, level.Level};
    }
  }
  // The client puts the editors' choice behind the levels of their worlds.
  std::map<int, int> added;
  // The level is taken by value because its number is overwritten below, while the shared data
  // must stay as it is.
  for (int place = 0; LevelData level : game.data.editors_choice) {
    // Numbers go on from the world's ordinary levels, with a count for each world. If a world has
    // 50 levels, its first added level gets 50 and the next 51.
    level.level = game.data.levels_per_world + added[level.world]++;
    // An editors' level answers to two ids, such as "E-3" and "W-2P-50". The place must rise for
    // every entry passed, so EditorsChoiceId(place++) has to stay on the left of the "or", where
    // it always runs.
    if (id == EditorsChoiceId(place++) || id == BuiltInId(level.world, level.level)) return level;
  }
  return std::nullopt;
}

// What follows WHERE for each list. ?1 is the player and ?2 the highest world wanted.
const char* ConditionFor(PuzzleType type) {
  switch (type) {
    case PuzzleType::CREATED:
      return "creator = ?1 ORDER BY number DESC";
    case PuzzleType::FAVOURITE:
      return "id IN (SELECT puzzle FROM favourites WHERE account = ?1) ORDER BY number DESC";
    case PuzzleType::BYFRIENDS:
      // The subquery counts how many of the two accounts, player and creator, are Facebook ones,
      // and 2 means both. No closer tie between the two is looked for.
      return "world <= ?2 AND creator != ?1 AND (SELECT count(*) FROM accounts "
             "WHERE accounts.id IN (?1, creator) AND type = 'FACEBOOK') = 2 ORDER BY number DESC";
    case PuzzleType::TOPRATED:
      // Creator 0 marks a level that no player made, which keeps the game's own levels out. Equal
      // ratings are settled by plays and then by the lower number.
      return "world <= ?2 AND creator != 0 ORDER BY "
             "(SELECT count(*) FROM favourites WHERE puzzle = id) DESC, plays DESC, number";
    case PuzzleType::COMMUNITYLEVELNEW:
      return "world <= ?2 AND creator != 0 ORDER BY number DESC";
    default:
      // DEFAULT ends here too, and GetLevels passes that for a list name it cannot read.
      throw Refusal("Unknown kind of list");
  }
}

std::vector<Row> ListLevels(const Request& request, PuzzleType type, int highest_world) {
  // Both parameters are named in the first line, so that every list can be given both.
  return request.db.Select(
      fmt::format("SELECT id, ?1, ?2 FROM levels WHERE {}", ConditionFor(type)),
      {request.player.id, highest_world});
}

void GetLevels(const Request& request) {
  const auto type = base::ParseEnum<PuzzleType>(request.Echo("ptype"));
  // A world that is missing or is no number sets no upper limit.
  const int world = base::ParseInt(request.Text("world")).value_or(std::numeric_limits<int>::max());
  std::vector<Row> rows = ListLevels(request, type.value_or(PuzzleType::DEFAULT), world);
  // An empty list is answered with a refusal and not with an empty reply.
  if (rows.empty()) throw Refusal("0 Puzzles");
  const bool players_own = type == PuzzleType::CREATED || type == PuzzleType::FAVOURITE;
  // The rows are already in order, so the cut keeps the first 200 of that order. The lists of the
  // player's own levels and favourites are sent whole.
  if (!players_own && rows.size() > kLongestList) rows.resize(kLongestList);
  for (const Row& row : rows) {
    PutLevel(request.game, request.reply, row.Text("id"), request.player.id);
  }
}

void CountLevels(const Request& request) {
  const int world = StandingOf(request.game, request.player.id).world;
  // Counts the whole list, without the limit that GetLevels sets, so the count for friends can be
  // above 200. The world narrows only that count, as the other two conditions do not use it.
  const auto count = [&](PuzzleType type) { return std::ssize(ListLevels(request, type, world)); };
  Put(request.reply, "created_count", count(PuzzleType::CREATED));
  Put(request.reply, "favourite_count", count(PuzzleType::FAVOURITE));
  Put(request.reply, "friends_count", count(PuzzleType::BYFRIENDS));
}

// A client that never heard our answer sends its level again, perhaps by the other request. Only
// the board tells: a plain save has no local id, and a device may use one twice.
std::string PublishOnce(const Request& request, const LevelData& level) {
  // Grid, solution and world must all be the same, and so must the creator: another player who
  // sends the same board gets a level of their own.
  const auto known = request.db.SelectOne(
      "SELECT id FROM levels WHERE creator = ? AND grid = ? AND solution = ? AND world = ?",
      {request.player.id, level.grid, level.solution, level.world});
  return known ? known->Text("id") : Publish(request.game, request.player.id, level);
}

void SaveLevel(const Request& request) {
  const LevelData level{request.Text("puzzle"), request.Text("solution"), request.Number("world")};
  if (!IsWellFormed(request.game, level)) throw Refusal("Malformed puzzle");
  Put(request.reply, "puzzle_id", PublishOnce(request, level));
}

// A level that is left out of the reply stays on the player's device.
void SyncLevels(const Request& request) {
  XmlElement& synced = Put(request.reply, "puzzles");
  const XmlElement* const sent = request.query.Child("puzzles");
  if (!sent) return;
  for (const XmlElement& puzzle : sent->Children("puzzle")) {
    // A world that cannot be read becomes -1 and is left to IsWellFormed to judge.
    const LevelData level{puzzle.ChildText("question"), puzzle.ChildText("solution"),
                          base::ParseInt(puzzle.ChildText("world")).value_or(-1)};
    // One malformed puzzle is passed over and does not refuse the request, so the others are still
    // stored.
    if (!IsWellFormed(request.game, level)) continue;
    // The puzzle goes back as it was sent, with whatever local id it holds, and the stored id is
    // added to it.
    Put(synced.AddElement(puzzle), "puzzle_id", PublishOnce(request, level));
  }
}

// Besides checking the id, this may add a row for one of the game's own levels, so the statements
// of its callers find the level in the table.
const std::string& NamedLevel(const Request& request) {
  const std::string& id = request.Echo("puzzle_id");
  RequireLevel(request.game, id);
  return id;
}

void MarkFavourite(const Request& request) {
  AddFavourite(request.game, request.player.id, NamedLevel(request));
}

void UnmarkFavourite(const Request& request) {
  // The row in favourites_ever stays, so that adding the same level again later is not counted
  // anew.
  request.db.Run("DELETE FROM favourites WHERE puzzle = ? AND account = ?",
                 {NamedLevel(request), request.player.id});
}

void CountPlay(const Request& request) {
  // NamedLevel runs before the update, as its argument, so even the first play of a built-in level
  // finds a row to raise.
  request.db.Run("UPDATE levels SET plays = plays + 1 WHERE id = ?", {NamedLevel(request)});
  Tally(request.game, request.player.id, Counter::community_played);
  Put(request.reply, "is_success", "true");
}

void CountWin(const Request& request) {
  // Called for its refusal of an unknown id; the id itself is not needed.
  NamedLevel(request);
  Tally(request.game, request.player.id, Counter::community_cleared);
  Put(request.reply, "is_success", "true");
}

}  // namespace

Routes LevelRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:getpuzzles", GetLevels},           {"tazu:iq:getmylevelscount", CountLevels},
      {"tazu:iq:savepuzzle", SaveLevel},           {"tazu:iq:createlevelssync", SyncLevels},
      {"tazu:iq:addtofavourite", MarkFavourite},   {"tazu:iq:removefromfavourite", UnmarkFavourite},
      {"tazu:iq:updatelevelplaycount", CountPlay}, {"tazu:iq:updatelevelsolvedinfo", CountWin},
  };
  return kRoutes;
}

// The id is the number as text: after 41 comes "42". It has no "W-" or "E-" in front, so it cannot
// be mistaken for one of the game's own levels.
std::string Publish(Game& game, AccountId creator, const LevelData& level) {
  const std::int64_t number = 1 + game.db.SelectInt("SELECT max(number) FROM levels");
  const std::string id = std::to_string(number);
  game.db.Run(
      "INSERT INTO levels (number, id, creator, grid, solution, world) VALUES (?, ?, ?, ?, ?, ?)",
      {number, id, creator, level.grid, level.solution, level.world});
  Tally(game, creator, Counter::levels_created);
  return id;
}

void AddFavourite(Game& game, AccountId account, const std::string& puzzle_id) {
  // The second insert runs only if the first added a row, and the count rises only if both did.
  // Adding, removing and adding again puts the level back among the favourites but counts once.
  if (game.db.Run("INSERT OR IGNORE INTO favourites VALUES (?, ?)", {puzzle_id, account}) &&
      game.db.Run("INSERT OR IGNORE INTO favourites_ever VALUES (?, ?)", {puzzle_id, account})) {
    Tally(game, account, Counter::favourites_added);
  }
}

void RequireLevel(Game& game, const std::string& puzzle_id) {
  // A stored row is taken as it is; the starting data is searched only when there is none.
  if (game.db.SelectInt("SELECT 1 FROM levels WHERE id = ?", {puzzle_id})) return;
  const auto level = FindOwnLevel(game, puzzle_id);
  if (!level) throw Refusal("Unknown puzzle");
  // No creator is given, since no player made the level.
  game.db.Run("INSERT INTO levels (id, grid, solution, world, level) VALUES (?, ?, ?, ?, ?)",
              {puzzle_id, level->grid, level->solution, level->world, level->level});
}

std::string EditorsChoiceId(int place) { return fmt::format("E-{}", place); }

void PutBoard(XmlElement& puzzle, const LevelData& level) {
  Put(puzzle, "grid", level.grid);
  Put(puzzle, "solution", level.solution);
  Put(puzzle, "world", level.world);
  Put(puzzle, "level", level.level);
}

// The level must be stored already, for instance by way of RequireLevel: with an unknown id
// value() throws, and that is not a Refusal.
XmlElement& PutLevel(Game& game, XmlElement& list, const std::string& puzzle_id, AccountId viewer) {
  const Row row =
      game.db
          .SelectOne(
              "SELECT *, (SELECT count(*) FROM favourites WHERE puzzle = id) AS rating, "
              "(SELECT count(*) FROM favourites WHERE puzzle = id AND account = ?) "
              "AS favourite FROM levels WHERE id = ?",
              {viewer, puzzle_id})
          .value();
  XmlElement& puzzle = Put(list, "puzzle");
  Put(puzzle, "puzzle_id", puzzle_id);
  PutBoard(puzzle, {row.Text("grid"), row.Text("solution"), static_cast<int>(row.Int("world")),
                    static_cast<int>(row.Int("level"))});
  Put(puzzle, "isFavourite", row.Int("favourite"));
  Put(puzzle, "rating", row.Int("rating"));
  // A creator of 0 is no account, so the element is left out for the game's own levels.
  if (const AccountId creator = row.Int("creator")) {
    Put(puzzle, "creator", JidOf(game, LoadAccount(game, creator)));
  }
  return puzzle;
}

}  // namespace local_server
