// The HTTP library is not built with the thread sanitizer, which thus cannot see the guards around
// the function-local statics that the library builds while it reads its first request: every later
// thread that read them would look to race with the one that built them. So one request is served
// before the tests begin: it builds them, and the sanitizer sees every later thread start after.
#include <httplib.h>

#include <thread>

namespace {

struct OneRequestServed {
  OneRequestServed() {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response&) {});
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    httplib::Client("127.0.0.1", port).Get("/");
    server.stop();
  }
} served_before_any_test;

}  // namespace
