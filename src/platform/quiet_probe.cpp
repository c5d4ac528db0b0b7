/*
 * Points standard error at /dev/null, keeping a duplicate of the old descriptor from which the
 * destructor restores it; if the duplicate fails, nothing is redirected.
 */
#include "platform/quiet_probe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietProbe::QuietProbe() : standard_error_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = standard_error_ < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbe::~QuietProbe() {
  if (standard_error_ < 0) return;
  dup2(standard_error_, STDERR_FILENO);
  close(standard_error_);
}

}  // namespace platform
