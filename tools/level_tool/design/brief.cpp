/*
 * Turns a brief such as "A3PS:7:dm" into a Brief, or into nothing if a letter is unknown or the
 * least stock is zero or exceeds the total.
 */
#include "level_tool/design/brief.h"

#include "base/numbers.h"
#include "base/text.h"

namespace design {

std::optional<Brief> ReadBrief(int world, std::string_view text) {
  // A letter's place is its power's index in the stock, so the order matters; kCubeLetters and
  // kCubes pair up the same way.
  constexpr std::string_view kPowerLetters = "APSJKD";
  constexpr std::string_view kCubeLetters = "dbms";
  constexpr Cube kCubes[] = {Cube::kDry, Cube::kBreakable, Cube::kMine, Cube::kShield};

  auto fields = base::Split(text, ':');
  // Missing fields become empty and extra ones are dropped. A brief without a total gets zero
  // powers and fails at the end.
  fields.resize(3);
  Brief brief{.world = world, .powers = base::ParseInt(fields[1]).value_or(0)};
  for (std::string_view rest = fields[0]; !rest.empty();) {
    const auto power = kPowerLetters.find(rest.front());
    if (power == std::string_view::npos) return std::nullopt;
    const auto digits = rest.substr(1, rest.find_first_not_of("0123456789", 1) - 1);
    // A letter without digits means one, but two for portals. "A3PS" thus asks for at least 3 + 2
    // + 1 = 6, which fits in 7.
    brief.least[power] = base::ParseInt(digits).value_or(power == kPortal ? 2 : 1);
    rest.remove_prefix(1 + digits.size());
  }
  for (const char letter : fields[2]) {
    const auto cube = kCubeLetters.find(letter);
    if (cube == std::string_view::npos) return std::nullopt;
    brief.special_cubes.push_back(kCubes[cube]);
  }
  const int least = Total(brief.least);
  return least > 0 && least <= brief.powers ? std::optional(brief) : std::nullopt;
}

}  // namespace design
