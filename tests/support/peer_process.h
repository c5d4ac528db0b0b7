#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace support {

// A program from the system, such as a proxy, that a test talks to on loopback. It lives at most
// `life`, and ends with this object; its output goes to `log`.
class PeerProcess {
 public:
  PeerProcess(const std::vector<std::string>& command, std::string log,
              std::chrono::seconds life = std::chrono::seconds(60));
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  static bool Installed(const std::string& program);
  // A loopback port that nothing uses at this moment.
  static int FreePort(bool datagram = false);

  // Throw once 10 s have passed in vain.
  void AwaitListening(int port) const;
  void AwaitLogged(const std::string& text) const;

  const std::string& log() const { return log_; }

 private:
  int id_ = 0;
  std::string log_;
};

}  // namespace support
