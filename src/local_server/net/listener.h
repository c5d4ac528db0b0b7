// Accepts TCP connections on loopback and serves them all on one thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace local_server {

// One connection. Neither operation calls back into a handler.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Send(std::string_view bytes) = 0;
  // Closes once everything sent has left.
  virtual void Close() = 0;
};

// Lives as long as its link. When the listener is destroyed it is too, without an OnClosed.
class LinkHandler {
 public:
  virtual ~LinkHandler() = default;
  virtual void OnBytes(std::string_view bytes) = 0;
  virtual void OnClosed() = 0;
};

class Listener {
 public:
  using MakeHandler = std::function<std::unique_ptr<LinkHandler>(Link&)>;

  // Takes the port, a free one for 0, or throws.
  Listener(std::uint16_t port, MakeHandler make_handler);
  ~Listener();

  std::uint16_t port() const { return port_; }
  void Start();
  // Runs `work` on the listener's thread and waits for it. What it throws is thrown here.
  void Run(const std::function<void()>& work);

 private:
  struct Loop;

  std::unique_ptr<Loop> loop_;
  std::uint16_t port_;
};

}  // namespace local_server
