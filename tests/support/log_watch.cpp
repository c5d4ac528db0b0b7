/*
 * Records logged lines through a subscription that lasts as long as the watch, under a mutex
 * because lines may come from several threads. ExpectedExceptions adds a process-wide count of its
 * living instances.
 */
#include "support/log_watch.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/log.h"
#include "base/text.h"

namespace support {
namespace {

// A count rather than a flag, so that nested or overlapping instances work.
std::atomic<int> expecting = 0;

}  // namespace

struct LogWatch::Lines {
  std::mutex mutex;
  std::vector<std::string> all;
  std::vector<std::string> exceptions;
};

LogWatch::LogWatch() : lines_(std::make_shared<Lines>()) {
  // The callback holds its own share of the lines, so they outlive a call still running when the
  // watch is destroyed.
  subscription_ =
      base::LineLogged().Subscribe([lines = lines_](base::LogLevel level, const std::string& line) {
        const std::lock_guard lock(lines->mutex);
        lines->all.push_back(line);
        if (level == base::LogLevel::kException) lines->exceptions.push_back(line);
      });
}

bool LogWatch::Saw(std::string_view piece) const {
  const std::lock_guard lock(lines_->mutex);
  return std::ranges::any_of(lines_->all, [&](auto& line) { return base::Contains(line, piece); });
}

std::vector<std::string> LogWatch::Exceptions() const {
  const std::lock_guard lock(lines_->mutex);
  return lines_->exceptions;
}

ExpectedExceptions::ExpectedExceptions() { ++expecting; }

ExpectedExceptions::~ExpectedExceptions() { --expecting; }

bool ExpectedExceptions::AnyAlive() { return expecting > 0; }

}  // namespace support
