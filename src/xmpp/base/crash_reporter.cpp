/*
 * Records the exception being handled in the log, with the provided reporter and in a crash file
 * in the reporter's folder.
 */
#include "xmpp/base/crash_reporter.h"

#include <exception>
#include <system_error>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "base/type_name.h"

namespace xmpp {
namespace {

std::string DescribeCurrentException() {
  try {
    // Rethrows the exception in hand to learn its type, so the caller must be inside a catch
    // block; with no exception the program would terminate.
    throw;
  } catch (const std::exception& exception) {
    return fmt::format("{}: {}", base::TypeName(typeid(exception)), exception.what());
  } catch (...) {
    return "An exception of unknown type";
  }
}

}  // namespace

void ReportCurrentCrash() {
  base::LogCurrentException("A worker thread");
  CrashReporter* const reporter = base::Find<CrashReporter>();
  // Without a reporter there is no folder to write to, so the log entry is all.
  if (!reporter) return;

  const std::string description = DescribeCurrentException();
  base::Guarded("Reporting a crash", [&] { reporter->HandleExceptionOnThread(description); });
  try {
    base::AppendToFile(fmt::format("{}/{}", reporter->CrashLogFolder(), CRASH_LOG_FILE_NAME),
                       fmt::format("{}\n{}\n\n\n", base::FormatDateTime(base::Now()), description));
  } catch (const std::system_error& error) {
    base::LogError("Error Writing text to file: {}", error.what());
  }
}

}  // namespace xmpp
