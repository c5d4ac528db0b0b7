/*
 * Runs downloads on libcurl's multi interface without a thread of its own, so transfers move only
 * while someone polls. A request configures an easy handle and adds it to the shared multi handle.
 * IsDone and IsBusy both lead to Advance, which drives every transfer and calls Finish on those
 * that have ended, so polling one request can complete another. Addresses that Get refuses never
 * reach libcurl.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <new>
#include <utility>

#include "base/text.h"
#include "platform/curl_setup.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Transfers advance only when polled, so each poll should take all that has arrived.
constexpr long kReceiveBuffer = 256 * 1024;

class RefusedRequest : public HttpRequest {
 public:
  bool IsDone() override { return true; }
  const HttpResponse& Response() const override { return response_; }

 private:
  HttpResponse response_{.error = "Not an http or https address"};
};

// All running transfers. Requests share it, so that one may outlive the client that started it.
class Transfers {
 public:
  Transfers() {
    if (!multi_) throw std::bad_alloc();
  }
  ~Transfers() { curl_multi_cleanup(multi_); }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  void Add(CURL* transfer) { curl_multi_add_handle(multi_, transfer); }
  void Remove(CURL* transfer) { curl_multi_remove_handle(multi_, transfer); }
  // Moves every transfer on without waiting, and answers how many are still running.
  int Advance();

 private:
  CURLM* multi_ = curl_multi_init();
};

class CurlRequest : public HttpRequest {
 public:
  CurlRequest(std::shared_ptr<Transfers> transfers, const std::string& url,
              const HttpLimits& limits)
      : transfers_(std::move(transfers)), max_bytes_(limits.max_bytes) {
    if (!easy_) throw std::bad_alloc();
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects have a list of their own; libcurl's default would also let one lead to FTP.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a slow name lookup.
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Advance gets from a finished handle back to its request through this pointer, so the object
    // must stay at one address. Deleting the copies rules out moves as well.
    Set(CURLOPT_PRIVATE, this);
    transfers_->Add(easy_);
  }

  ~CurlRequest() override {
    // The handle must leave the multi handle before it is cleaned up. In mid-transfer, this is
    // what cancels the download.
    transfers_->Remove(easy_);
    curl_easy_cleanup(easy_);
  }

  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;

  bool IsDone() override {
    if (!done_) transfers_->Advance();
    return done_;
  }

  const HttpResponse& Response() const override { return response_; }

  void Finish(CURLcode result) {
    done_ = true;
    // The error is set first because Ok reads it. A failed download then loses its body, so that
    // neither a partial file nor a server's error page passes for content.
    response_.error = ErrorOf(result);
    if (!response_.Ok()) response_.body.clear();
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    auto& request = *static_cast<CurlRequest*>(receiver);
    // A body of exactly max_bytes_ passes. One byte more ends the transfer with CURLE_WRITE_ERROR,
    // which ErrorOf reports as too large.
    if (request.response_.body.size() + count > request.max_bytes_) return CURL_WRITEFUNC_ERROR;
    request.response_.body.append(bytes, count);
    return count;
  }

  std::string ErrorOf(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return "The download is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // The division leaves the class of the status: 204 gives 2 and no error, 304 gives 3 and "HTTP
    // status 304".
    return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
  }

  std::shared_ptr<Transfers> transfers_;
  std::size_t max_bytes_;
  CURL* easy_ = curl_easy_init();
  HttpResponse response_;
  bool done_ = false;
};

int Transfers::Advance() {
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    static_cast<CurlRequest*>(request)->Finish(message->data.result);
  }
  return running;
}

class CurlHttp : public Http {
 public:
  bool IsBusy() override { return transfers_->Advance() > 0; }

 private:
  std::unique_ptr<HttpRequest> Start(const std::string& url, const HttpLimits& limits) override {
    return std::make_unique<CurlRequest>(transfers_, url, limits);
  }

  std::shared_ptr<Transfers> transfers_ = std::make_shared<Transfers>();
};

}  // namespace

std::string HostsWithoutProxy() {
  const char* users = std::getenv("no_proxy");
  if (!users) users = std::getenv("NO_PROXY");
  const std::string loopback = "localhost,127.0.0.0/8,::1";
  if (!users) return loopback;
  return std::string_view(users) == "*" ? users : loopback + "," + users;
}

std::unique_ptr<HttpRequest> Http::Get(const std::string& url, const HttpLimits& limits) {
  if (!base::IsWebAddress(url)) return std::make_unique<RefusedRequest>();
  return Start(url, limits);
}

void InitialiseCurl() {
  // A function's static is initialised once, even when several threads arrive together, so every
  // factory may call this.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::unique_ptr<Http> MakeDesktopHttp() {
  InitialiseCurl();
  return std::make_unique<CurlHttp>();
}

}  // namespace platform
