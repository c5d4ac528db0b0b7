/*
 * Counts and recognises section headers by searching the recorded positions.
 */
#include "social/leaderboard/list_sections.h"

#include <algorithm>
#include <string>

namespace social {

int ListSections::Before(int position) const {
  // A header does not count itself: with headers at 0 and 3, position 3 gives 1 and position 4
  // gives 2.
  return static_cast<int>(
      std::ranges::count_if(positions_, [position](int header) { return header < position; }));
}

bool ListSections::IsHeader(int position) const {
  return std::ranges::find(positions_, position) != positions_.end();
}

std::string ListSections::GetTitleForSection(int section) {
  return "Section " + std::to_string(section);
}

}  // namespace social
