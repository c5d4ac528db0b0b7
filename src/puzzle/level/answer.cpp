/*
 * Text becomes an Answer in ReadAnswer and placements in PlacementsOf, with the checks split
 * between them. The first tests each section's count and leaves the entries unread; the second
 * reads the entries and drops a bad one without losing the rest. Both walk `kSections`, as
 * WriteAnswer does, so what is written can be read back.
 */
#include "puzzle/level/answer.h"

#include "base/log.h"
#include "base/numbers.h"

namespace puzzle {
namespace {

// This order is part of the format: a section does not name its power, so another order would
// change what existing strings mean.
constexpr std::array kSections{Powers::Arrow,  Powers::Portal,  Powers::Slider,
                               Powers::Jumper, Powers::Jumper2, Powers::JumperD};
constexpr std::size_t kLetterIndex = 2;

std::optional<std::vector<std::string>> ReadSection(std::string_view text) {
  const auto tokens = base::Split(text, ',');
  const auto count = base::ParseInt(tokens.front());
  // The count itself takes place 0, so it must be an index of the tokens: "2,11,15," passes,
  // "2,11" does not. Tokens past the count are ignored.
  if (!count || !base::HasIndex(tokens, *count)) return std::nullopt;
  return std::vector(tokens.begin() + 1, tokens.begin() + 1 + *count);
}

std::optional<Placement> ReadSingle(Powers power, std::string_view entry) {
  const auto cell = CellOfKey(entry);
  if (!cell) return std::nullopt;
  if (!IsDirected(power)) return Placement{power, *cell};
  if (entry.size() <= kLetterIndex) return std::nullopt;
  return Placement{power, *cell, DirectionOfLetter(entry[kLetterIndex]).value_or(Direction::Down)};
}

std::optional<Placement> ReadPair(const std::vector<std::string>& entries, std::size_t first) {
  if (first + 1 == entries.size()) return std::nullopt;
  const auto cell = CellOfKey(entries[first]);
  const auto partner = CellOfKey(entries[first + 1]);
  if (!cell || !partner) return std::nullopt;
  return Placement{.power = Powers::Portal, .cell = *cell, .partner = *partner};
}

}  // namespace

Answer ReadAnswer(std::string_view text) {
  Answer answer;
  const auto sections = base::Split(text, ';');
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    auto entries = i < sections.size() ? ReadSection(sections[i]) : std::nullopt;
    if (!entries) {
      base::LogError("An answer's {} section does not read", base::NameOf(kSections[i]));
      // Stopping here means that "1,33U," alone keeps its arrow and logs just the missing Portal
      // section.
      break;
    }
    answer[kSections[i]] = std::move(*entries);
  }
  return answer;
}

std::string WriteAnswer(const Answer& answer) {
  std::vector<std::string> sections;
  for (const Powers power : kSections) {
    std::string& section = sections.emplace_back(std::to_string(answer[power].size()) + ',');
    for (const std::string& entry : answer[power]) section += entry + ',';
  }
  return base::Join(sections, ";");
}

std::vector<Placement> PlacementsOf(const Answer& answer) {
  std::vector<Placement> placements;
  for (const Powers power : kSections) {
    const auto& entries = answer[power];
    const bool paired = power == Powers::Portal;
    // A bad pair is stepped over whole, so the pairs after it stay matched. The log counts entries
    // from 1: a bad second pair shows as 3.
    for (std::size_t i = 0; i < entries.size(); i += paired ? 2 : 1) {
      if (const auto placement = paired ? ReadPair(entries, i) : ReadSingle(power, entries[i])) {
        placements.push_back(*placement);
      } else {
        base::LogWarning("Skipping an answer's {} entry {}", base::NameOf(power), i + 1);
      }
    }
  }
  return placements;
}

}  // namespace puzzle
