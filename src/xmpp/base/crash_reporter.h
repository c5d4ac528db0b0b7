// What happens when an exception ends a worker thread.
#pragma once

#include <string>
#include <string_view>

namespace xmpp {

inline constexpr std::string_view CRASH_LOG_FILE_NAME = "RoderoVozed.txt";

// Provide one (base::Provided) for as long as workers run. It is called on the dying thread.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  // `description` is the exception's type and message.
  virtual void HandleExceptionOnThread(const std::string& description) = 0;
  // Where the crash log lies: the persistent data folder.
  virtual std::string CrashLogFolder() const = 0;
};

// Inside a catch block: logs the exception, tells the reporter and appends a record to its log.
void ReportCurrentCrash();

}  // namespace xmpp
