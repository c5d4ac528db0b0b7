/*
 * ReadQuestion gives a whole level or none, and logs the first reason it finds to refuse.
 * WriteQuestion puts the fields out in the order that Field sets, so the two have to change
 * together. Both take the board's characters in the order of `kAllCells`.
 */
#include "puzzle/level/level.h"

#include "base/log.h"
#include "base/numbers.h"

namespace puzzle {
namespace {

enum Field : std::size_t {
  kCells,
  kWorld,
  kStartRow,
  kStartColumn,
  kHomeRow,
  kHomeColumn,
  kStartDirection,
  kFirstCount,
  // Seven fields and then one count for each power; fields beyond these are ignored.
  kFieldCount = kFirstCount + kAllPowers.size(),
};

std::optional<Grid> ReadGrid(std::string_view characters) {
  if (characters.size() < kAllCells.size()) return std::nullopt;
  Grid grid;
  for (std::size_t i = 0; i < kAllCells.size(); ++i) {
    const auto ground = static_cast<Ground>(characters[i]);
    // Any character from Empty to Shield passes, so a new ground has to lie between them.
    if (ground < Ground::Empty || ground > Ground::Shield) return std::nullopt;
    grid.Set(kAllCells[i], ground);
  }
  return grid;
}

std::nullopt_t Refuse(std::string_view reason) {
  base::LogError("A level does not read: {}", reason);
  return std::nullopt;
}

}  // namespace

std::optional<Level> ReadQuestion(std::string_view text) {
  const auto fields = base::Split(text, ',');
  if (fields.size() < kFieldCount) return Refuse("it has too few fields");
  const auto grid = ReadGrid(fields[kCells]);
  if (!grid) return Refuse("its board is not 49 known cells");

  // A bad field reads as 0 and is remembered here, so one test covers them all. It comes before
  // the tests of world, start and home, which could take such a 0 for a real value.
  bool all_numbers = true;
  const auto number = [&](std::size_t field) {
    const auto value = base::ParseInt(fields[field]);
    all_numbers &= value.has_value();
    return value.value_or(0);
  };
  Level level{.grid = *grid,
              .world = number(kWorld),
              .start = {number(kStartRow), number(kStartColumn)},
              .home = {number(kHomeRow), number(kHomeColumn)},
              .start_direction = GetDirection(fields[kStartDirection]),
              .stock = {}};
  for (std::size_t field = kFirstCount; int& count : level.stock.values) count = number(field++);

  if (!all_numbers) return Refuse("a field is not a number");
  if (level.world < 0 || level.world >= kWorldCount) return Refuse("there is no such world");
  if (level.grid.At(level.start) == Ground::Empty) return Refuse("its start is not on a cube");
  if (level.grid.At(level.home) == Ground::Empty) return Refuse("its home is not on a cube");
  return level;
}

std::string WriteQuestion(const Level& level) {
  std::string text;
  for (const Cell cell : kAllCells) text += static_cast<char>(level.grid.At(cell));
  // World 2, start 0,3, home 6,3 and Up add ",2,0,3,6,3,U" to the 49 characters; GetDirection
  // reads the letter back.
  text += fmt::format(",{},{},{},{},{},{}", level.world, level.start.row, level.start.column,
                      level.home.row, level.home.column, LetterOf(level.start_direction));
  for (const int count : level.stock.values) text += fmt::format(",{}", count);
  return text;
}

}  // namespace puzzle
