#include "support/free_port.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>

namespace support {
namespace {

constexpr int kFirst = 20000;
constexpr int kCount = 10000;

// The system's own picks start above this; below it, nothing takes a port unasked.
int EphemeralFloor() {
  int low = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low;
  return low;
}

bool Binds(int port, int type) {
  const int probe = socket(AF_INET, type, 0);
  if (probe < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return bound;
}

// Holds the lock on the port's file until the process ends; the lock goes with the process,
// however it ends.
bool Claim(const std::filesystem::path& folder, int port) {
  const std::string path = (folder / std::to_string(port)).string();
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (file < 0) return false;
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    return false;
  }
  return true;
}

}  // namespace

std::uint16_t FreePort(bool datagram) {
  static std::mutex guard;
  static int next = -1;
  const std::scoped_lock lock(guard);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tazumo-test-ports";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int count = std::min(kCount, EphemeralFloor() - kFirst);
  if (count <= 0) throw std::runtime_error("No ports below the system's own");
  // Processes started together begin far apart, and each goes on from where it stopped.
  if (next < 0) next = static_cast<int>((getpid() * 2654435761U) % static_cast<unsigned>(count));
  for (int tried = 0; tried < count; ++tried) {
    const int port = kFirst + next;
    next = (next + 1) % count;
    if (Claim(folder, port) && Binds(port, datagram ? SOCK_DGRAM : SOCK_STREAM)) {
      return static_cast<std::uint16_t>(port);
    }
  }
  throw std::runtime_error("No free port");
}

}  // namespace support
