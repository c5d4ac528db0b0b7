// The log, on standard error. Safe from any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "base/signal.h"

namespace base {

enum class LogLevel {
  kInfo,  // A routine step; shown only when verbose.
  kWarning,
  kError,
  kException,  // A callback was abandoned. Tests fail on these unless they expect them.
};

void SetVerboseLog(bool verbose);

// From now on `secret` is starred out of every line, should it ever reach one.
void HideFromLog(std::string secret);

// Raised for every line of every level, on the thread that wrote it.
Signal<LogLevel, std::string>& LineLogged();

// The most characters of one text that a line shows: any id, name, error or short stanza whole,
// where a reply of megabytes would bury the log. A text cut short says how long it was.
inline constexpr std::size_t kLongestLoggedText = 1000;

// A text to be cut to kLongestLoggedText as it is written.
struct LoggedText {
  std::string_view text;
};

template <class T>
decltype(auto) Loggable(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return LoggedText{value};
  } else {
    return (value);
  }
}

// Writes the line as it is; the functions below cut its texts first.
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, format, fmt::make_format_args(Loggable(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, format, fmt::make_format_args(Loggable(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, format, fmt::make_format_args(Loggable(args)...));
}

// Inside a catch block: logs the exception being handled as having ended `activity`.
void LogCurrentException(std::string_view activity);

// Runs `callback`. If it throws, that is logged and the answer is false.
template <class F>
bool Guarded(std::string_view activity, F&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    LogCurrentException(activity);
    return false;
  }
}

}  // namespace base

// Takes the same width, alignment and fill as a text.
template <>
struct fmt::formatter<base::LoggedText> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(const base::LoggedText& value,
                                       fmt::format_context& context) const;
};
