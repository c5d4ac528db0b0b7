/*
 * Turns levels and answers into the game's text and back, and puts boards into a standard form.
 * ReadQuestion refuses text that does not describe a playable board, while the writers take their
 * input as given. Outline and Centred both work from the smallest rectangle that holds the cubes:
 * one to compare shapes, the other to place a finished level.
 */
#include "level_tool/design/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "base/numbers.h"
#include "base/text.h"
#include "state/levels/built_in_levels.h"

namespace design {
namespace {

constexpr std::string_view kDirectionLetters = "UDRL";

// The question's fields that hold the stock, by power. The one between is never used.
constexpr int kStockFields[kPowers] = {7, 8, 10, 11, 12, 13};
constexpr std::size_t kQuestionFields = 14;

struct Bounds {
  int first_row = kSide;
  int last_row = 0;
  int first_column = kSide;
  int last_column = 0;
};

// An empty board leaves each first above its last, so Outline finds no rows to write, and
// Centred's shift rounds to zero.
Bounds BoundsOf(const std::array<Cube, kCells>& cubes) {
  Bounds bounds;
  for (int cell = 0; cell < kCells; ++cell) {
    if (cubes[cell] == Cube::kNone) continue;
    bounds.first_row = std::min(bounds.first_row, cell / kSide);
    bounds.last_row = std::max(bounds.last_row, cell / kSide);
    bounds.first_column = std::min(bounds.first_column, cell % kSide);
    bounds.last_column = std::max(bounds.last_column, cell % kSide);
  }
  return bounds;
}

// One of the square's eight symmetries, by its bits.
int Transformed(int cell, int symmetry) {
  // The flips come before the swap. Symmetry 5 takes cell 1 (row 0, column 1) to row 6, column 1,
  // and then to row 1, column 6: a quarter turn.
  int row = cell / kSide;
  int column = cell % kSide;
  if (symmetry & 1) row = kSide - 1 - row;
  if (symmetry & 2) column = kSide - 1 - column;
  return symmetry & 4 ? column * kSide + row : row * kSide + column;
}

// As the game reads it: a direction's letter or its whole name, and Up for anything else.
Direction HeadingOf(std::string_view text) {
  constexpr std::string_view kNames[kDirections] = {"Up", "Down", "Right", "Left"};
  for (int direction = 0; direction < kDirections; ++direction) {
    if (text == kNames[direction] || text == kNames[direction].substr(0, 1)) {
      return static_cast<Direction>(direction);
    }
  }
  return kUp;
}

}  // namespace

int Total(const Stock& stock) { return std::accumulate(stock.begin(), stock.end(), 0); }

bool Level::Has(Cube kind) const { return std::ranges::find(cubes, kind) != cubes.end(); }

Stock StockOf(const Answer& answer) {
  Stock stock{};
  for (const Placement& placement : answer) ++stock[placement.power];
  return stock;
}

Stock StockOf(std::string_view answer_text) {
  auto sections = base::Split(answer_text, ';');
  // Missing sections become empty and count as 0; surplus ones are cut off. Only the count that
  // opens each section is read, not the placements after it.
  sections.resize(kPowers);
  Stock stock{};
  for (int power = 0; power < kPowers; ++power) {
    stock[power] = base::ParseInt(base::Split(sections[power], ',').front()).value_or(0);
  }
  return stock;
}

std::optional<Level> ReadQuestion(std::string_view question) {
  const auto fields = base::Split(question, ',');
  if (fields.size() < kQuestionFields || fields[0].size() != kCells) return std::nullopt;

  // These digits are the values of Cube itself, which is why the characters can be cast below.
  bool sound = fields[0].find_first_not_of("012345") == std::string::npos;
  // One bad field clears `sound` for good. From then on it returns 0, so the cell numbers built
  // from it stay on the board and can be looked up before the final verdict. A field that is not a
  // number becomes -1 and fails the range check.
  const auto number = [&](int field, int limit) {
    const int value = base::ParseInt(fields[field]).value_or(-1);
    sound &= value >= 0 && value < limit;
    return sound ? value : 0;
  };
  Level level;
  std::ranges::transform(fields[0], level.cubes.begin(), [](char c) { return Cube{c}; });
  level.world = number(1, state::kWorldCount);
  level.start = number(2, kSide) * kSide + number(3, kSide);
  level.home = number(4, kSide) * kSide + number(5, kSide);
  sound &= level.cubes[level.start] != Cube::kNone && level.cubes[level.home] != Cube::kNone;
  level.heading = HeadingOf(fields[6]);
  for (int power = 0; power < kPowers; ++power) {
    level.stock[power] = number(kStockFields[power], kCells);
  }
  return sound ? std::optional(level) : std::nullopt;
}

std::string WriteQuestion(const Level& level) {
  std::string board;
  for (const Cube cube : level.cubes) board += static_cast<char>(cube);
  const Stock& stock = level.stock;
  // The fixed 0 fills the unused tenth field, which keeps the later stock counts at the places in
  // kStockFields.
  return fmt::format("{},{},{},{},{},{},{},{},{},0,{},{},{},{}", board, level.world,
                     level.start / kSide, level.start % kSide, level.home / kSide,
                     level.home % kSide, kDirectionLetters[level.heading], stock[kArrow],
                     stock[kPortal], stock[kSlider], stock[kJumper], stock[kDoubleJumper],
                     stock[kAimedJumper]);
}

std::string WriteAnswer(const Answer& answer) {
  std::vector<std::string> sections;
  for (const int count : StockOf(answer)) sections.push_back(fmt::format("{},", count));
  // An arrow on cell 9 facing right adds "12R," to its section, which then reads "1,12R,". A
  // jumper there would add "12,", without a letter. Row and column take one digit each because
  // kSide is below ten.
  for (const auto& [power, cell, direction] : answer) {
    const bool aimed = power == kArrow || power == kSlider || power == kAimedJumper;
    sections[power] += fmt::format("{}{}{},", cell / kSide, cell % kSide,
                                   kDirectionLetters.substr(direction, aimed ? 1 : 0));
  }
  return base::Join(sections, ";");
}

// Writes the board in all eight symmetries and keeps the smallest text, so equal shapes give equal
// texts. An L of three cubes gives "##/#./" however it lies. Cube kinds, start and home play no
// part.
std::string Outline(const Level& level) {
  std::string least;
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    std::array<Cube, kCells> cubes{};
    for (int cell = 0; cell < kCells; ++cell) {
      cubes[Transformed(cell, symmetry)] = level.cubes[cell];
    }
    const Bounds bounds = BoundsOf(cubes);
    std::string text;
    // The slash after each row keeps the width in the text; without it, two rows of three and
    // three rows of two would read alike.
    for (int row = bounds.first_row; row <= bounds.last_row; ++row, text += '/') {
      for (int column = bounds.first_column; column <= bounds.last_column; ++column) {
        text += cubes[row * kSide + column] == Cube::kNone ? '.' : '#';
      }
    }
    if (least.empty() || text < least) least = text;
  }
  return least;
}

Level Centred(const Level& level) {
  const Bounds bounds = BoundsOf(level.cubes);
  // Half the difference between the free space on both sides. Columns 0 to 2 give (6 - 0 - 2) / 2
  // = 2 and move to 2 to 4. An odd difference rounds towards zero, so the shape moves one step
  // less and never leaves the board.
  const int shift = (kSide - 1 - bounds.first_row - bounds.last_row) / 2 * kSide +
                    (kSide - 1 - bounds.first_column - bounds.last_column) / 2;
  Level centred = level;
  centred.cubes.fill(Cube::kNone);
  for (int cell = 0; cell < kCells; ++cell) {
    if (level.cubes[cell] != Cube::kNone) centred.cubes[cell + shift] = level.cubes[cell];
  }
  // Start and home are cell numbers too and must move with their cubes.
  centred.start += shift;
  centred.home += shift;
  return centred;
}

}  // namespace design
