// The server's HTTP side, on loopback: the maintenance check, players' pictures, and the files of
// assets/server/web (help pages, goal icons, stock avatars).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace local_server {

// Asked on the site's threads. An empty picture is one that does not exist.
class WebContent {
 public:
  virtual ~WebContent() = default;
  virtual bool InMaintenance() = 0;
  virtual std::string PictureOfUser(const std::string& user_id) = 0;
  virtual std::string PictureWithHash(const std::string& hash) = 0;
};

class WebSite {
 public:
  // Takes the port, a free one for 0, or throws.
  WebSite(std::uint16_t port, WebContent& content);
  ~WebSite();

  std::uint16_t port() const { return port_; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::uint16_t port_ = 0;
  std::jthread thread_;
};

}  // namespace local_server
