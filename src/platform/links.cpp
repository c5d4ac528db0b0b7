#include "platform/links.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace platform {
namespace {

bool IsMailLink(std::string_view link) {
  constexpr std::string_view kScheme = "mailto:";
  return base::EqualsIgnoreCase(link.substr(0, kScheme.size()), kScheme) &&
         std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
}

// The link goes to the desktop's opener as one argument, with no shell in between; since it
// starts with its scheme, it cannot be taken for an option.
//
// The opener, and the browser it starts, may outlive the game, so they get none of its descriptors
// but the standard three: no connection to the server, no database or save file. It is started by
// a child that ends at once, so that the game neither waits for it nor has to collect it.
class DesktopLinkOpener : public LinkOpener {
  bool Launch(const std::string& link) override {
    const long most = sysconf(_SC_OPEN_MAX);
    // The threads that take saved files to the disk are not in the child, which must not wait
    // for them or leave them unjoined.
    base::WaitForFilesToReachTheDisk();
    const pid_t child = fork();
    if (child < 0) {
      base::LogWarning("Cannot open {}: {}", link, std::generic_category().message(errno));
      return false;
    }
    if (child == 0) {
      // Only calls that are safe in the child of a program with threads.
      if (close_range(3, ~0U, 0) != 0) {
        for (long descriptor = 3; descriptor < most; ++descriptor) close(int(descriptor));
      }
      const pid_t opener = fork();
      if (opener == 0) {
        execlp("xdg-open", "xdg-open", link.c_str(), nullptr);
        _exit(127);
      }
      _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    base::LogWarning("Cannot open {}: the link opener could not be started", link);
    return false;
  }
};

}  // namespace

bool LinkOpener::Open(const std::string& link) {
  if (base::IsWebAddress(link) || IsMailLink(link)) return Launch(link);
  base::LogWarning("Not opening \"{}\": it is neither a web nor a mail link", link);
  return false;
}

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener() {
  return std::make_unique<DesktopLinkOpener>();
}

}  // namespace platform
