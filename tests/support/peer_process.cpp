/*
 * Runs another program beside a test, with its output going to a log file, and stops it when the
 * object is destroyed. The waiting methods poll every 5 ms, for a port that accepts connections or
 * a text in the log, and throw after 10 s. A caller therefore constructs the process first and
 * then awaits a sign that it is ready.
 */
#include "support/peer_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "support/free_port.h"

extern char** environ;

namespace support {
namespace {

using namespace std::chrono_literals;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

void Await(const std::function<bool()>& condition, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No " + what);
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& command, std::string log,
                         std::chrono::seconds life)
    : log_(std::move(log)) {
  // `timeout` ends the peer even when the test dies first.
  std::vector<std::string> words = {"timeout", "--kill-after=5", std::to_string(life.count())};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // These pointers lead into `words`, which must not change again before the spawn.
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument list has to end with a null pointer.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // Comes after descriptor 1 is opened, so that errors go to the same log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const int error = posix_spawnp(&id_, "timeout", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

// The signal goes to `timeout`, which passes it on to the peer. The loop waits up to about 2 s,
// and sends SIGKILL halfway if the process has not ended.
PeerProcess::~PeerProcess() {
  kill(id_, SIGTERM);
  int status = 0;
  // With WNOHANG, 0 means still running; any other result ends the wait.
  for (int waited = 0; waited < 200 && waitpid(id_, &status, WNOHANG) == 0; ++waited) {
    std::this_thread::sleep_for(10ms);
    if (waited == 100) kill(id_, SIGKILL);
  }
}

bool PeerProcess::Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null").c_str()) == 0;
}

int PeerProcess::FreePort(bool datagram) { return support::FreePort(datagram); }

void PeerProcess::AwaitListening(int port) const {
  Await(
      [port] {
        // Each try takes a new socket, as one whose connect failed cannot be relied on for
        // another.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(port);
        const bool open =
            connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return open;
      },
      "listener on port " + std::to_string(port));
}

void PeerProcess::AwaitLogged(const std::string& text) const {
  Await(
      [&] {
        // Reads the log from its start each time, so a text written in two parts is still found.
        std::stringstream logged;
        logged << std::ifstream(log_).rdbuf();
        return logged.str().find(text) != std::string::npos;
      },
      "\"" + text + "\" in " + log_);
}

}  // namespace support
