// Numbers from outside text, whatever the locale. White space around the number is allowed;
// anything else, a value out of range or one that is not finite gives nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace base {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// The nearest whole number; a half goes to the even one.
double RoundHalfEven(double value);

// `value` without its fraction, or the nearest that T can hold.
template <class T>
T Saturate(long double value) {
  if (value >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  if (value <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  return value == value ? static_cast<T>(value) : T{};
}

inline int SaturatingAdd(int a, int b) { return Saturate<int>(std::int64_t{a} + b); }
inline std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}
inline std::int64_t SaturatingSub64(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

// Whether `index` names an item of `list`.
template <class List>
bool HasIndex(const List& list, std::int64_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

}  // namespace base
