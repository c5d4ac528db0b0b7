// A TCP link on loopback between a client and a server's port that is slow or uneven: each
// connection takes `delay` to reach the server, and carries nothing if the client gives up sooner;
// then each piece that the client sends takes up to `jitter` more, in order. The server's answers
// come back at once. It lives as long as this object.
//
//   support::SlowLink link(prosody.http_port());
//   link.delay = 1300ms;   // for the connections made from now on
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

class SlowLink {
 public:
  explicit SlowLink(std::uint16_t server_port);
  ~SlowLink();
  SlowLink(const SlowLink&) = delete;
  SlowLink& operator=(const SlowLink&) = delete;

  std::uint16_t port() const { return port_; }

  std::atomic<std::chrono::milliseconds> delay{};
  std::atomic<std::chrono::milliseconds> jitter{};

 private:
  struct Connection;

  void Accept(std::stop_token stop);

  std::uint16_t server_port_;
  std::uint16_t port_;
  int listener_ = -1;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::jthread accepting_;
};

}  // namespace support
