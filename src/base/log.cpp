/*
 * Formats each line, stars out the registered secrets, writes it to standard error and raises it
 * to listeners. Everything passes through WriteLog and shares one Log. Its mutex guards only the
 * set of secrets and is let go before the output and the listeners run, so a listener may itself
 * call HideFromLog.
 */
#include "base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "base/text.h"

namespace base {
namespace {

// Anything shorter would star out pieces of ordinary words.
constexpr std::size_t kShortestSecret = 6;

struct Log {
  Log() {
    output.set_pattern("%H:%M:%S.%e %^%l%$ %v");
    output.set_level(spdlog::level::warn);
  }

  spdlog::logger output{"tazumo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Signal<LogLevel, std::string> logged;
  std::mutex mutex;
  std::set<std::string> secrets;
};

// Never destroyed, so that destructors of other statics may still log.
Log& TheLog() {
  static auto* log = new Log;
  return *log;
}

std::string WithoutSecrets(std::string line) {
  const std::lock_guard lock(TheLog().mutex);
  for (const auto& secret : TheLog().secrets) line = ReplaceAll(line, secret, "******");
  return line;
}

// The first `count` characters of a long text. A secret that the cut would halve is starred out
// first, since the line, starred out again as a whole, would no longer hold it whole.
std::string FirstCharactersWithoutSecrets(std::string_view text, std::size_t count) {
  std::size_t longest = 0;
  {
    const std::lock_guard lock(TheLog().mutex);
    for (const auto& secret : TheLog().secrets) longest = std::max(longest, secret.size());
  }
  // The first cut leaves room for the longest secret: with a count of 1000, a 20-byte secret that
  // begins at character 990 is still whole within 1020 and can be found. The lock above is
  // released by now, as WithoutSecrets takes it again.
  return FirstCharacters(WithoutSecrets(FirstCharacters(text, count + longest)), count);
}

spdlog::level::level_enum OutputLevel(LogLevel level) {
  if (level == LogLevel::kInfo) return spdlog::level::info;
  return level == LogLevel::kWarning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetVerboseLog(bool verbose) {
  TheLog().output.set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void HideFromLog(std::string secret) {
  if (secret.size() < kShortestSecret) return;
  const std::lock_guard lock(TheLog().mutex);
  TheLog().secrets.insert(std::move(secret));
}

Signal<LogLevel, std::string>& LineLogged() { return TheLog().logged; }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Formatting must finish before the lock is taken, because the LoggedText formatter locks the
  // same mutex. Starring out the finished line also catches a secret pieced together from several
  // arguments.
  const std::string line = WithoutSecrets(fmt::vformat(format, args));
  // Passed as plain text, so that braces in the line are not read as a format again.
  TheLog().output.log(OutputLevel(level), spdlog::string_view_t(line));
  TheLog().logged.Raise(level, line);
}

void LogCurrentException(std::string_view activity) {
  std::string reason = "unknown exception";
  try {
    // Throws the current exception again to learn its type; with none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
  }
  WriteLog(LogLevel::kException, "{} failed: {}",
           fmt::make_format_args(Loggable(activity), Loggable(reason)));
}

}  // namespace base

fmt::format_context::iterator fmt::formatter<base::LoggedText>::format(
    const base::LoggedText& value, fmt::format_context& context) const {
  const fmt::formatter<fmt::string_view>& whole = *this;
  const std::string_view text = value.text;
  // A character takes at least one byte, so a text this short in bytes needs no counting.
  if (text.size() <= base::kLongestLoggedText) return whole.format(text, context);
  // Longer in bytes may still fit in characters: 600 characters of three bytes each are shown
  // whole.
  if (base::FirstCharacters(text, base::kLongestLoggedText).size() == text.size()) {
    return whole.format(text, context);
  }
  const std::string head = base::FirstCharactersWithoutSecrets(text, base::kLongestLoggedText);
  return fmt::format_to(whole.format(head, context), "… ({} bytes in all)", text.size());
}
