#include "xmpp/utilities/messenger_helpers.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

#include "base/clock.h"

namespace xmpp {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::array<std::string_view, 7> kWeekdays = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
constexpr std::array<std::string_view, 12> kMonths = {" Jan ", " Feb ", " Mar ", " Apr ",
                                                      " May ", " Jun ", " Jul ", " Aug ",
                                                      " Sep ", " Oct ", " Nov ", " Dec "};
constexpr int kWeek = 7;
// 1 January of the year 1, in seconds since 1970: the earliest moment labelled as itself.
constexpr std::int64_t kFirstMoment = -62'135'596'800;

sys_days Day(const base::LocalTime& local) {
  return sys_days(year_month_day(std::chrono::year(local.year),
                                 std::chrono::month(static_cast<unsigned>(local.month)),
                                 std::chrono::day(static_cast<unsigned>(local.day))));
}

int DayOfYear(const base::LocalTime& local) {
  return (Day(local) - Day({.year = local.year})).count();
}

// The digits of a new random id, and the clock, as the ordinary generator's seed.
std::uint32_t Seed() {
  std::random_device device;
  std::string digits;
  while (digits.size() < 5) digits += std::to_string(device() % 10);
  const auto ticks = base::Now().time_since_epoch().count() * 10'000;
  return static_cast<std::uint32_t>(std::stoul(digits)) + static_cast<std::uint32_t>(ticks);
}

}  // namespace

std::string HelperFunctions::GetRandomNumber(int length, std::string_view characterSet) {
  if (length < 0) throw std::length_error("A random text cannot be shorter than nothing");
  if (characterSet.empty()) return {};
  std::minstd_rand generator(Seed());
  std::string text;
  for (int i = 0; i < length; ++i) text += characterSet[(generator() & 0xFF) % characterSet.size()];
  return text;
}

std::string HelperFunctions::GetTimeFormat(std::int64_t totalSeconds) {
  const base::WallTime now = base::Now();
  // Compared in seconds, so that no moment, however far off, overflows the clock's milliseconds.
  const std::int64_t now_seconds =
      std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
  const base::WallTime moment =
      totalSeconds >= now_seconds
          ? now
          : base::WallTime(std::chrono::seconds(std::max(totalSeconds, kFirstMoment)));
  const base::LocalTime local = base::ToLocal(moment);
  const base::LocalTime today = base::ToLocal(now);
  if (local.year != today.year) return base::FormatShortDate(moment);
  const int days_back = DayOfYear(today) - DayOfYear(local);
  const std::string time = base::FormatShortTime(moment);
  if (days_back == 0) return time;
  if (days_back < kWeek) {
    const unsigned weekday = std::chrono::weekday(Day(local)).c_encoding();
    return fmt::format("{} {}", kWeekdays[weekday], time);
  }
  return fmt::format("{}{}{}", local.day, kMonths[static_cast<std::size_t>(local.month - 1)], time);
}

std::string Recursion::MakeCharArray(std::string_view text) {
  numberOfElements = static_cast<int>(text.size());
  permutationValue.assign(text.size(), 0);
  elementLevel = -1;
  return std::string(text);
}

void Recursion::CalcPermutation(int k) {
  if (numberOfElements == 0) return;
  if (inputSet.size() != permutationValue.size()) {
    throw std::out_of_range("The characters are not those that were prepared");
  }
  permutationValue.at(static_cast<std::size_t>(k)) = ++elementLevel;
  if (elementLevel == numberOfElements) {
    OutputPermutation(permutationValue);
  } else {
    for (int i = 0; i < numberOfElements; ++i) {
      if (permutationValue[static_cast<std::size_t>(i)] == 0) CalcPermutation(i);
    }
  }
  --elementLevel;
  permutationValue[static_cast<std::size_t>(k)] = 0;
}

void Recursion::OutputPermutation(const std::vector<int>& values) {
  std::string ordering;
  for (const int value : values) ordering += inputSet.at(static_cast<std::size_t>(value - 1));
  permutations.push_back(std::move(ordering));
  ++permutationCount;
}

}  // namespace xmpp
