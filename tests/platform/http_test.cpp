/*
 * Runs the desktop HTTP client against a real httplib server on the loopback interface. The
 * fixture registers the routes and starts the server's thread, Fetch polls a request until it is
 * done, and the tests judge the response. The latch holds "/slow" open until the fixture goes, so
 * the order of the destructor's steps matters.
 */
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <latch>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    using httplib::Request, httplib::Response;
    const auto redirect = [&](const char* path, const char* target) {
      server.Get(path, [=](const Request&, Response& reply) { reply.set_redirect(target); });
    };
    server.Get("/page", [](const Request&, Response& reply) { reply.body = "content"; });
    server.Get("/slow", [&](const Request&, Response&) { finished.wait(); });
    redirect("/moved", "/page");
    redirect("/trap", "file:///etc/passwd");
    redirect("/loop", "/loop");
    root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Frees a handler that still waits on the latch; otherwise the join of the server's thread,
    // which follows as the members are destroyed, would not end.
    finished.count_down();
    server.stop();
  }

  HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    const auto request = http->Get(url, limits);
    while (!request->IsDone()) std::this_thread::sleep_for(1ms);
    return request->Response();
  }

  std::latch finished{1};
  httplib::Server server;
  std::jthread serving;
  std::string root;
  std::unique_ptr<Http> http = MakeDesktopHttp();
};

TEST_F(HttpTest, FollowsRedirectsAndReachesLoopbackPastAProxy) {
  // A request sent through this proxy would fail, and no exemption for loopback is left in the
  // environment.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  const HttpResponse response = Fetch(root + "/moved");
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "content");
}

TEST_F(HttpTest, EveryFailureEndsWithAnErrorAndNoBody) {
  // The page's body, "content", has seven bytes, so a limit of six refuses it.
  for (const HttpResponse& response :
       {Fetch(root + "/missing"), Fetch(root + "/trap"), Fetch(root + "/loop"), Fetch(""),
        Fetch("file:///etc/passwd"), Fetch(root + "/page", {.max_bytes = 6}),
        Fetch(root + "/slow", {.timeout = 50ms})}) {
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, DestroyingARequestCancelsIt) {
  auto request = http->Get(root + "/slow");
  EXPECT_FALSE(request->IsDone());
  EXPECT_TRUE(http->IsBusy());
  request.reset();
  EXPECT_FALSE(http->IsBusy());
}

}  // namespace
}  // namespace platform
