#include "platform/links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <tuple>

#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "base/text.h"
#include "platform/sharing.h"

namespace platform {
namespace {

bool IsMailLink(std::string_view link) {
  constexpr std::string_view kScheme = "mailto:";
  return base::EqualsIgnoreCase(link.substr(0, kScheme.size()), kScheme) &&
         std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
}

// Who a mail link writes to, without the subject and the body that follow.
std::string MailAddressOf(std::string_view link) {
  const std::string_view address = link.substr(std::string_view("mailto:").size());
  return base::PercentDecode(address.substr(0, address.find('?')));
}

// The link goes to the desktop's opener as one argument, with no shell in between; since it
// starts with its scheme, it cannot be taken for an option.
//
// The opener, and the browser it starts, may outlive the game, so they get none of its descriptors
// but the standard three: no connection to the server, no database or save file. It is started by
// a child that ends at once, so that the game neither waits for it nor has to collect it. A pipe
// that closes itself when the opener starts tells the game whether it could be started at all.
class DesktopLinkOpener : public LinkOpener {
  static constexpr int kReport = 3;  // The child's end of the pipe.

  bool Launch(const std::string& link) override {
    const long most = sysconf(_SC_OPEN_MAX);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return Failed(link, errno);
    // The threads that take saved files to the disk are not in the child, which must not wait
    // for them or leave them unjoined.
    base::WaitForFilesToReachTheDisk();
    const pid_t child = fork();
    if (child < 0) {
      const int error = errno;
      close(report[0]);
      close(report[1]);
      return Failed(link, error);
    }
    if (child == 0) {
      // Only calls that are safe in the child of a program with threads.
      if (report[1] != kReport) dup2(report[1], kReport);
      fcntl(kReport, F_SETFD, FD_CLOEXEC);
      if (close_range(kReport + 1, ~0U, 0) != 0) {
        for (long descriptor = kReport + 1; descriptor < most; ++descriptor) {
          close(int(descriptor));
        }
      }
      const pid_t opener = fork();
      if (opener == 0) {
        execlp("xdg-open", "xdg-open", link.c_str(), nullptr);
        const int error = errno;
        std::ignore = write(kReport, &error, sizeof error);
        _exit(127);
      }
      _exit(opener < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t heard = 0;
    while ((heard = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      base::LogWarning("Cannot open {}: the link opener could not be started", link);
      return false;
    }
    return heard > 0 ? Failed(link, error) : true;
  }

  static bool Failed(const std::string& link, int error) {
    base::LogWarning("Cannot open {}: {}", link, std::generic_category().message(error));
    return false;
  }
};

}  // namespace

bool LinkOpener::Open(const std::string& link) {
  if (!base::IsWebAddress(link) && !IsMailLink(link)) {
    base::LogWarning("Not opening \"{}\": it is neither a web nor a mail link", link);
    return false;
  }
  if (Launch(link)) return true;
  // Nothing here opens it, so the player is given the address to copy.
  if (auto* sharing = base::Find<Sharing>()) {
    const bool mail = IsMailLink(link);
    sharing->ShowSheet("", {.subject = "This device cannot open it for you.",
                            .body = mail ? MailAddressOf(link) : link,
                            .title = mail ? "Write to us" : "Open this page",
                            .note = "Copy the address and paste it into your " +
                                    std::string(mail ? "mail program." : "browser.")});
  }
  return false;
}

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener() {
  return std::make_unique<DesktopLinkOpener>();
}

}  // namespace platform
