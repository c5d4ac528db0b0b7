// Downloads that never block the frame. A routine starts one and polls it:
//
//   const auto download = base::Use<platform::Http>().Get(link);
//   while (!download->IsDone()) co_await engine::Wait(0s);
//
// Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct HttpLimits {
  static constexpr std::size_t kMegabyte = 1 << 20;

  // Real time, for the whole download.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  std::size_t max_bytes = 8 * kMegabyte;
};

struct HttpResponse {
  // Why the download failed; empty when it did not. Any status but 2xx is a failure.
  std::string error;
  std::string body;

  bool Ok() const { return error.empty(); }
};

// One download. Destroying it cancels it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  virtual bool IsDone() = 0;
  // Meaningful once the request is done.
  virtual const HttpResponse& Response() const = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  // Never null. Anything but an http or https address gives a request that has already failed.
  [[nodiscard]] std::unique_ptr<HttpRequest> Get(const std::string& url,
                                                 const HttpLimits& limits = {});
  // Whether some download is still under way.
  virtual bool IsBusy() = 0;

 private:
  virtual std::unique_ptr<HttpRequest> Start(const std::string& url, const HttpLimits& limits) = 0;
};

// The real client. It checks certificates and follows redirects to http and https only.
std::unique_ptr<Http> MakeDesktopHttp();

}  // namespace platform
