#include "local_server/net/web_site.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/files.h"

namespace local_server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 2;
// Never a picture's own type: a browser would run the scripts of an uploaded SVG.
constexpr const char* kBytes = "application/octet-stream";

std::string WebFile(const std::string& name) {
  return base::ReadFile(base::AssetPath("server/web/" + name)).value_or("");
}

// Answers with what `find` makes of the pattern's one group; with 404 when that is empty.
void Serve(httplib::Server& server, const char* pattern, const char* type,
           std::function<std::string(const std::string&)> find) {
  server.Get(pattern, [type, find](const httplib::Request& request, httplib::Response& response) {
    const std::string body = find(request.matches[1]);
    if (body.empty()) response.status = 404;
    response.set_content(body, type);
  });
}

// Where the small picture of a friend who does not play is: the avatar of that name.
void ServeAvatarAddress(const httplib::Request& request, httplib::Response& response) {
  const std::string avatar = "avatars/" + request.matches[1].str() + ".png";
  if (WebFile(avatar).empty() || !request.has_header("Host")) {
    response.status = 404;
    return;
  }
  const nlohmann::json reply = {
      {"data", {{"url", "http://" + request.get_header_value("Host") + "/" + avatar}}}};
  // A Host header that is not UTF-8 is written with stand-ins, not refused.
  response.set_content(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                       "application/json");
}

void AddRoutes(httplib::Server& server, WebContent& content) {
  Serve(server, "/(maintenance)", "text/plain",
        [&](const auto&) { return content.InMaintenance() ? "true" : "false"; });
  Serve(server, R"(/v2\.2/([^/]+)/picture)", kBytes,
        [&](const auto& user) { return content.PictureOfUser(user); });
  server.Get(R"(/v2\.1/([a-z_]+)/picture)", ServeAvatarAddress);
  Serve(server, "/pictures/([0-9a-f]+)", kBytes,
        [&](const auto& hash) { return content.PictureWithHash(hash); });
  Serve(server, R"(/((?:avatars|goals)/[a-z_]+\.png))", "image/png", WebFile);
  Serve(server, R"(/(help/style\.css))", "text/css", WebFile);
  Serve(server, "/help/([a-z]*)", "text/html; charset=utf-8", [](const std::string& page) {
    return WebFile("help/" + (page.empty() ? "index" : page) + ".html");
  });
}

}  // namespace

WebSite::WebSite(std::uint16_t port, WebContent& content)
    : server_(std::make_unique<httplib::Server>()) {
  AddRoutes(*server_, content);
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // An idle connection would hold a thread, and hold up the game's exit.
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(1);
  server_->set_tcp_nodelay(true);
  // In place of the default, which lets a second server share a port that is taken.
  server_->set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  const int bound = port == 0 ? server_->bind_to_any_port(kLoopback)
                              : (server_->bind_to_port(kLoopback, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
  port_ = static_cast<std::uint16_t>(bound);
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  // A stop that came before the loop has begun would be missed.
  while (!server_->is_running()) std::this_thread::yield();
}

WebSite::~WebSite() { server_->stop(); }

}  // namespace local_server
