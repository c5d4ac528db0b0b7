// HTTP POSTs for a worker thread: several may run at once, and each reports its end once, on the
// client's own transfer thread. Any thread may post or abort.
//
//   auto post = base::Use<platform::HttpPoster>().Post(
//       {.url = url, .content_type = "text/xml; charset=utf-8", .body = text},
//       [this](platform::HttpPostResult result) { /* on the transfer thread */ });
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpPostRequest {
  std::string url;
  std::string content_type;
  std::string body;
  // Real time, for the whole exchange.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  std::size_t max_reply_bytes = 8 << 20;
};

struct HttpPostResult {
  enum class Outcome {
    kAnswered,       // The server answered, with any status.
    kConnectFailed,  // No connection could be made, or the address does not resolve.
    kTimedOut,
    kFailed,  // Anything else: a broken reply, one too large, a refused address.
  };

  Outcome outcome = Outcome::kFailed;
  long status = 0;  // The HTTP status, when answered.
  std::string body;
  std::string error;  // Why it was not answered.
};

// One request under way. Destroying it aborts it.
class HttpPost {
 public:
  virtual ~HttpPost() = default;
  // Once this returns the completion has run or never will; from inside the completion, it has.
  virtual void Abort() = 0;
};

class HttpPoster {
 public:
  using Completion = std::function<void(HttpPostResult)>;

  virtual ~HttpPoster() = default;
  // Never null. Anything but an http or https address completes at once as kFailed.
  [[nodiscard]] virtual std::unique_ptr<HttpPost> Post(HttpPostRequest request,
                                                       Completion done) = 0;
};

// The real client, on a transfer thread of its own that ends with it. It must outlive its posts.
std::unique_ptr<HttpPoster> MakeDesktopHttpPoster();

}  // namespace platform
