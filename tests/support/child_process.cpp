/*
 * Forks the process to run work in a child, and passes its letters to the parent through a pipe.
 * The child never returns into the parent's code: it ends by _exit or waits in pause until it is
 * killed.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace support {

ChildProcess::ChildProcess(const std::function<void(const Tell&)>& work) {
  base::WaitForFilesToReachTheDisk();  // Their threads end with it.
  int ends[2];
  if (pipe(ends) != 0 || (id_ = fork()) < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot start a child process");
  }
  if (id_ == 0) {
    // The kernel kills the child if the parent dies first, so none is left behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto failing = base::LineLogged().Subscribe([](base::LogLevel level, const std::string&) {
      if (level == base::LogLevel::kException) _exit(1);
    });
    base::Guarded("The child process", [&] {
      work([&](char letter) {
        if (write(ends[1], &letter, 1) != 1) _exit(1);
      });
    });
    for (;;) pause();
  }
  // While the parent held this end open, Hear would wait forever after the child's death instead
  // of reading the end of the pipe.
  close(ends[1]);
  letters_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Kill();
  close(letters_);
}

std::optional<char> ChildProcess::Hear() {
  char letter;
  return read(letters_, &letter, 1) == 1 ? std::optional(letter) : std::nullopt;
}

void ChildProcess::Freeze() {
  kill(id_, SIGSTOP);
  // WUNTRACED makes this return once the child has really stopped, not only when it ends.
  waitpid(id_, nullptr, WUNTRACED);
}

bool ChildProcess::Kill() {
  if (id_ == 0) return false;
  kill(id_, SIGKILL);
  int status = 0;
  // Clearing id_ makes a second call, such as the destructor's, do nothing; the system may reuse
  // the number after this wait.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace support
