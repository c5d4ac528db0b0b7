/*
 * Parses numbers with std::from_chars, which ignores the locale, and accepts a text only when all
 * of it was used.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace base {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

// The remainder is taken from the nearest whole number, the even one on a tie: 2.5 - 0.5 is 2, and
// 3.5 + 0.5 is 4.
double RoundHalfEven(double value) { return value - std::remainder(value, 1.0); }

}  // namespace base
