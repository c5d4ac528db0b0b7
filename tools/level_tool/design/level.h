// A level as the designer's tools see it: plain values that are cheap to copy and to search. They
// know the rules apart from the game, so each is a check on the other.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr int kSide = 7;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kOffBoard = kCells;

enum class Cube : char { kNone = '0', kPlain, kDry, kBreakable, kMine, kShield };
enum Direction { kUp, kDown, kRight, kLeft, kDirections };
// In the order of an answer's sections.
enum Power { kArrow, kPortal, kSlider, kJumper, kDoubleJumper, kAimedJumper, kPowers };

// How many of each power; portals count by their ends.
using Stock = std::array<int, kPowers>;

int Total(const Stock& stock);

struct Level {
  std::array<Cube, kCells> cubes{};
  int world = 0;
  int start = 0;
  int home = 0;
  Direction heading = kUp;
  Stock stock{};

  bool Has(Cube kind) const;
};

struct Placement {
  Power power = kArrow;
  int cell = 0;
  Direction direction = kUp;
};

// In the order the hero meets them, a portal's two ends one after the other.
using Answer = std::vector<Placement>;

Stock StockOf(const Answer& answer);
Stock StockOf(std::string_view answer_text);

// The cell `distance` cells from `cell`, or kOffBoard.
constexpr int Ahead(int cell, int direction, int distance = 1) {
  const int row = cell / kSide + (direction == kUp) * distance - (direction == kDown) * distance;
  const int column =
      cell % kSide + (direction == kLeft) * distance - (direction == kRight) * distance;
  return row < 0 || row >= kSide || column < 0 || column >= kSide ? kOffBoard
                                                                  : row * kSide + column;
}

std::optional<Level> ReadQuestion(std::string_view question);
std::string WriteQuestion(const Level& level);
std::string WriteAnswer(const Answer& answer);

// The same text for boards whose outlines differ only by turning, mirroring or shifting.
std::string Outline(const Level& level);
// The same level, shifted to the middle of the board.
Level Centred(const Level& level);

}  // namespace design
