/*
 * Runs the server as a child process for the length of a test. The constructor picks the ports,
 * writes the configuration, starts the server and returns only when its HTTP port takes
 * connections, so BoshUrl() can be used at once. AddAccount runs a second program on the same
 * configuration and waits for it to end. The destructor asks the server to stop, and kills it if
 * that takes too long.
 */
#include "support/prosody/prosody.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/free_port.h"

extern char** environ;

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartLimit = 10s;
constexpr auto kStopLimit = 3s;
// Ends it even if this process is killed and never stops it.
constexpr std::string_view kMostLife = "60";

// A completed TCP connection is all the proof needed; nothing is sent. The probe is closed either
// way, so that polling does not use up descriptors.
bool Accepts(std::uint16_t port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

// Takes the strings by value, because argv needs writable pointers into them, and ends the list
// with a null pointer. The program is looked up on PATH. The caller must wait for the pid, or the
// ended child stays a zombie.
int Spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("Cannot start " + arguments[0]);
  }
  return pid;
}

int WaitFor(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

}  // namespace

Prosody::Prosody() : http_port_(FreePort()) {
  const std::uint16_t c2s_port = FreePort();
  std::ofstream config(folder_ / "prosody.cfg.lua");
  config << "run_as_root = true\n"
         << "data_path = '" << folder_ / "data"
         << "'\n"
         << "certificates = '" << folder_.path() << "'\n"
         << "interfaces = { '127.0.0.1' }\n"
         << "http_interfaces = { '127.0.0.1' }\n"
         << "http_ports = { " << http_port_ << " }\n"
         << "https_ports = {}\n"
         << "c2s_interfaces = { '127.0.0.1' }\n"
         << "c2s_ports = { " << c2s_port << " }\n"
         << "s2s_ports = {}\n"
         << "modules_enabled = { 'roster', 'saslauth', 'disco', 'vcard', 'bosh' }\n"
         << "modules_disabled = { 's2s', 'offline' }\n"
         << "authentication = 'internal_plain'\n"
         << "allow_unencrypted_plain_auth = true\n"
         << "c2s_require_encryption = false\n"
         << "consider_bosh_secure = true\n"
         << "c2s_stanza_size_limit = 1048576\n"
         << "http_max_content_size = 4194304\n"
         << "log = { info = '" << folder_ / "prosody.log"
         << "' }\n"
         << "VirtualHost '" << kDomain << "'\n";
  // Closing flushes the file, so the server does not start on half a configuration.
  config.close();
  // pid_ is that of `timeout`, not of the server. -F keeps prosody in the foreground, so that
  // `timeout` stays its parent, can end it after 60 s, and passes a SIGTERM on to it.
  pid_ = Spawn({"timeout", std::string(kMostLife), "prosody", "--config",
                folder_ / "prosody.cfg.lua", "-F"});
  WaitUntilListening();
}

Prosody::~Prosody() {
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kStopLimit;
  int status = 0;
  // waitpid gives 0 while the child runs and reaps it once it has ended. An error, -1, leaves the
  // loop too.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The server too: `timeout` leads a process group of its own, and a server left behind would
      // hold the test's output open until its life ran out.
      kill(-pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
}

void Prosody::AddAccount(std::string_view user, std::string_view password) {
  const int pid = Spawn({"prosodyctl", "--config", folder_ / "prosody.cfg.lua", "register",
                         std::string(user), std::string(kDomain), std::string(password)});
  const int status = WaitFor(pid);
  // The exit code has a meaning only after a normal exit; death by a signal counts as a failure as
  // well.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("Cannot register " + std::string(user));
  }
}

std::string Prosody::BoshUrl() const {
  return "http://127.0.0.1:" + std::to_string(http_port_) + "/http-bind";
}

std::string Prosody::Log() const {
  // If there is no log yet, nothing is read and the text is empty.
  std::ifstream file(folder_ / "prosody.log");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void Prosody::WaitUntilListening() {
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (!Accepts(http_port_)) {
    int status = 0;
    // A server that ends early is reported at once with its log, instead of after the full 10 s.
    if (waitpid(pid_, &status, WNOHANG) == pid_)
      throw std::runtime_error("prosody ended: " + Log());
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("prosody is silent");
    std::this_thread::sleep_for(20ms);
  }
}

}  // namespace support
