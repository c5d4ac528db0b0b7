/*
 * Runs the desktop HttpPoster against an HTTP server on this machine and checks what it reports
 * for answers, refused connections, time-outs and aborted requests. The server's thread answers by
 * path, while Send turns the poster's callback into futures that a test can wait for. Two latches
 * hold handlers back, so that the tests control when an answer can come.
 */
#include "platform/http_post.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include "support/free_port.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpPostResult::Outcome;

class HttpPostTest : public testing::Test {
 protected:
  HttpPostTest() {
    using httplib::Request, httplib::Response;
    server.Post("/echo", [](const Request& request, Response& reply) {
      reply.set_content(request.get_header_value("Content-Type") + "|" + request.body,
                        "text/plain");
    });
    server.Post("/missing", [](const Request&, Response& reply) {
      reply.status = 404;
      reply.set_content("no such thing", "text/plain");
    });
    // Answers only once two requests have arrived.
    server.Post("/pair", [&](const Request&, Response& reply) {
      // Neither handler returns until both requests are there, so a poster that ran them one after
      // the other would never see "paired".
      both_arrived.arrive_and_wait();
      reply.set_content("paired", "text/plain");
    });
    // Keeps the request open until the latch is released, so a time-out or an abort is what ends
    // it for the client.
    server.Post("/slow", [&](const Request&, Response&) { finished.wait(); });
    // Binding before the thread starts makes the port known here, and lets the system choose a
    // free one.
    root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpPostTest() override {
    // Lets waiting /slow handlers return; the server's thread could not finish while one of them
    // is blocked.
    finished.count_down();
    server.stop();
  }

  // The post has to be kept while the result is awaited, because destroying it abandons the
  // request.
  struct Sent {
    std::unique_ptr<HttpPost> post;
    std::future<HttpPostResult> result;
    std::future<std::thread::id> thread;
  };

  Sent Send(const std::string& url, std::string body = "<body/>",
            std::chrono::milliseconds timeout = 10s) {
    // The callback runs after Send has returned and captures by copy, which a promise does not
    // allow; shared pointers solve both.
    auto result = std::make_shared<std::promise<HttpPostResult>>();
    auto thread = std::make_shared<std::promise<std::thread::id>>();
    Sent sent{.result = result->get_future(), .thread = thread->get_future()};
    sent.post = poster->Post({.url = url,
                              .content_type = "text/xml; charset=utf-8",
                              .body = std::move(body),
                              .timeout = timeout},
                             [=](HttpPostResult outcome) {
                               thread->set_value(std::this_thread::get_id());
                               result->set_value(std::move(outcome));
                             });
    return sent;
  }

  // Has the same name as the alias above, but Outcome::kAnswered still finds the type, since a
  // name before "::" is never taken for a function. The local Sent keeps the post alive until the
  // result is there.
  HttpPostResult Outcome(const std::string& url, std::chrono::milliseconds timeout = 10s) {
    Sent sent = Send(url, "<body/>", timeout);
    return sent.result.get();
  }

  std::latch finished{1};
  std::latch both_arrived{2};
  httplib::Server server;
  // Declared after the server and so destroyed first, which joins the thread while the server
  // still exists.
  std::jthread serving;
  std::string root;
  std::unique_ptr<HttpPoster> poster = MakeDesktopHttpPoster();
};

TEST_F(HttpPostTest, SendsTheTextWithItsTypeAndReportsOffTheCallersThread) {
  // Large enough that the body is unlikely to travel in one piece, on the way out or back.
  const std::string large(100'000, 'x');
  Sent sent = Send(root + "/echo", "<body>" + large + "</body>");
  const HttpPostResult result = sent.result.get();
  EXPECT_EQ(result.outcome, Outcome::kAnswered);
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "text/xml; charset=utf-8|<body>" + large + "</body>");
  EXPECT_NE(sent.thread.get(), std::this_thread::get_id());
}

TEST_F(HttpPostTest, AnErrorStatusComesWithItsBody) {
  const HttpPostResult result = Outcome(root + "/missing");
  // An error status is still an answer; the other outcomes are for requests that got none.
  EXPECT_EQ(result.outcome, Outcome::kAnswered);
  EXPECT_EQ(result.status, 404);
  EXPECT_EQ(result.body, "no such thing");
}

TEST_F(HttpPostTest, AConnectFailureIsToldApartFromATimeOut) {
  // Nothing listens on this port, so the connection is refused.
  const HttpPostResult refused =
      Outcome("http://127.0.0.1:" + std::to_string(support::FreePort()) + "/x");
  EXPECT_EQ(refused.outcome, Outcome::kConnectFailed);
  EXPECT_FALSE(refused.error.empty());

  const HttpPostResult late = Outcome(root + "/slow", 200ms);
  EXPECT_EQ(late.outcome, Outcome::kTimedOut);
  EXPECT_EQ(late.body, "");

  // A URL that is not HTTP is neither a connection failure nor a time-out.
  EXPECT_EQ(Outcome("file:///etc/passwd").outcome, Outcome::kFailed);
}

TEST_F(HttpPostTest, TwoRequestsRunAtOnce) {
  Sent first = Send(root + "/pair");
  Sent second = Send(root + "/pair");
  EXPECT_EQ(first.result.get().body, "paired");
  EXPECT_EQ(second.result.get().body, "paired");
}

TEST_F(HttpPostTest, AnAbortedRequestNeverCompletes) {
  std::atomic<int> completions = 0;
  const auto post = [&] {
    return poster->Post({.url = root + "/slow", .content_type = "text/plain"},
                        [&](HttpPostResult) { ++completions; });
  };
  std::unique_ptr<HttpPost> aborted = post();
  std::unique_ptr<HttpPost> dropped = post();
  // Gives both requests time to reach the server, so that they are aborted while running.
  std::this_thread::sleep_for(50ms);
  aborted->Abort();
  // A second Abort must do no harm.
  aborted->Abort();
  // Dropping the post has the same effect as aborting it.
  dropped.reset();
  // A request made afterwards still goes through.
  EXPECT_EQ(Outcome(root + "/echo").status, 200);
  finished.count_down();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(completions, 0);
}

TEST_F(HttpPostTest, ACompletionMayAbortItsOwnPostAndStartAnother) {
  std::promise<HttpPostResult> second;
  std::unique_ptr<HttpPost> first;
  std::unique_ptr<HttpPost> next;
  std::promise<void> first_started;
  first = poster->Post(
      {.url = root + "/echo", .content_type = "text/plain", .body = "1"}, [&](HttpPostResult) {
        // The request may complete before Post has returned and first is assigned, so the callback
        // waits for the signal given after the assignment.
        first_started.get_future().wait();
        first->Abort();
        next = poster->Post({.url = root + "/echo", .content_type = "text/plain", .body = "2"},
                            [&](HttpPostResult result) { second.set_value(std::move(result)); });
      });
  first_started.set_value();
  // The "2" shows that the answer belongs to the request started inside the callback.
  EXPECT_EQ(second.get_future().get().body, "text/plain|2");
}

}  // namespace
}  // namespace platform
