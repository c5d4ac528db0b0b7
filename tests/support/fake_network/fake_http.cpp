/*
 * Answers HTTP requests from pages held in memory. Serve and Stall set what an address gives, and
 * Start turns that into a request whose response is settled from the beginning, so only its due
 * time on the monotonic clock can hold it back.
 */
#include "support/fake_network/fake_http.h"

#include <utility>

#include "base/clock.h"

namespace support {
namespace {

class FakeRequest : public platform::HttpRequest {
 public:
  explicit FakeRequest(platform::HttpResponse response, base::Milliseconds delay = {})
      : response_(std::move(response)), due_(base::Monotonic() + delay) {}

  bool IsDone() override { return base::Monotonic() >= due_; }
  const platform::HttpResponse& Response() const override { return response_; }

 private:
  platform::HttpResponse response_;
  base::Milliseconds due_;
};

}  // namespace

void FakeHttp::Serve(const std::string& url, std::string body) {
  // Start looks at the stalled addresses before the pages, so an address left in that set would go
  // on timing out although it is now served.
  stalled_.erase(url);
  pages_[url] = std::move(body);
}

std::unique_ptr<platform::HttpRequest> FakeHttp::Start(const std::string& url,
                                                       const platform::HttpLimits& limits) {
  using platform::HttpResponse;
  requested.push_back(url);
  if (stalled_.contains(url)) {
    // The error is there at once, but IsDone stays false until the caller's own time-out has run.
    return std::make_unique<FakeRequest>(HttpResponse{.error = "Timed out"}, limits.timeout);
  }
  const auto page = pages_.find(url);
  return std::make_unique<FakeRequest>(page == pages_.end()
                                           ? HttpResponse{.error = "HTTP status 404"}
                                           : HttpResponse{.body = page->second});
}

}  // namespace support
