// The log, on standard error. Safe from any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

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

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, format, fmt::make_format_args(args...));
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
